#include "Tests/Support/DiskFixture.h"

#include "Core/Base/MainLog.h"
#include "Tests/Support/CaptureOutput.h"
#include "Tests/Support/TestApplication.h"

#include <algorithm>

namespace test
{

// ---------------------------------------------------------------------------------------------
// Public operations

void DiskFixture::SetUp()
{
    mGuard.emplace(mFolder.Path());
    RestartEngine();
}

void DiskFixture::TearDown()
{
    ResetEngine();
    mGuard.reset();
}

void DiskFixture::RestartEngine()
{
    ResetEngine();
    base::MainLog::Instance()->AddTextOutput(new CaptureOutput(mLog));
}

bool DiskFixture::LogMentions(const std::wstring& text) const
{
    return AnyWriteMentions(*mLog, text);
}

int DiskFixture::LogCount(const std::wstring& text) const
{
    return static_cast<int>(std::count_if(mLog->begin(), mLog->end(),
                                          [&text](const std::wstring& write)
                                          { return write.find(text) != std::wstring::npos; }));
}

} // namespace test
