#include "Tests/Support/LogCapture.h"

#include "Core/Base/MainLog.h"
#include "Tests/Support/CaptureOutput.h"
#include "Tests/Support/TestApplication.h"

namespace test
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

LogCapture::LogCapture()
{
    ResetEngine();
    base::MainLog::Instance()->AddTextOutput(new CaptureOutput(mLog));
    base::MainLog::Instance()->AddHtmlOutput(new CaptureOutput(mHtml));
}

LogCapture::~LogCapture()
{
    ResetEngine();
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool LogCapture::Mentions(const std::wstring& text) const
{
    return AnyWriteMentions(*mLog, text);
}

bool LogCapture::MentionsInBlock(const std::wstring& text) const
{
    const std::wstring block = L"<div class=\"block\">";
    for (const std::wstring& write : *mHtml)
    {
        if (write.rfind(block, 0) == 0 && write.find(text) != std::wstring::npos)
            return true;
    }
    return false;
}

} // namespace test
