#include "Tests/Game/Support/TestGameApplication.h"

#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/TestApplication.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace test
{

TestGameApplication::TestGameApplication()
{
    static int serial = 0;
    SetCompanyName(L"Test maker");
    SetProductName(L"Game test");
    SetDesignSize(1024, 768, 1366);
    SetCaption(L"Game test " + std::to_wstring(::getpid()) + L"." + std::to_wstring(++serial));
}

void TestGameApplication::Install()
{
    SetApplicationFactory([] { return new TestGameApplication(); });
}

TestGameApplication* TestGameApplication::Launch()
{
    Install();
    auto* application = dynamic_cast<TestGameApplication*>(app::Application::Instance());
    if (application == nullptr)
    {
        ADD_FAILURE() << "the engine's application was made before the test game was installed";
        return nullptr;
    }
    const int made = application->MakeDisplay();
    EXPECT_EQ(made, 0) << "the test game's display";
    return made == 0 ? application : nullptr;
}

std::unique_ptr<render::Render> TestGameApplication::CreateRender()
{
    return std::make_unique<RecordingRender>();
}

} // namespace test
