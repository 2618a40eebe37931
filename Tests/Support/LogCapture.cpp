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

} // namespace test
