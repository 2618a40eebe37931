#include "Tests/Game/Shell/Menu/MenuFixture.h"

#include "Framework/GameApplication.h"
#include "Game/Shell/Menu/MainMenu.h"
#include "Tests/Game/Shell/Support/ReadBackScreen.h"

namespace test
{

void MenuFixture::SetUp()
{
    ProgressFixture::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    GameFlow::SetCurrent(&mFlow);
}

void MenuFixture::TearDown()
{
    ProgressFixture::TearDown();
    GameFlow::SetCurrent(nullptr);
}

MainMenu* MenuFixture::ShowMenu()
{
    auto* menu = new MainMenu(kNotice);
    if (mApp->SetBoard(menu) != 0)
    {
        ADD_FAILURE() << "the main menu cannot be shown";
        return nullptr;
    }
    Frame(0.0f);
    return menu;
}

MainMenu* MenuFixture::ShowFadingMenu()
{
    auto* menu = new MainMenu(kNotice);
    menu->StartFadeIn();
    if (mApp->SetBoard(menu) != 0)
    {
        ADD_FAILURE() << "the main menu cannot be shown";
        return nullptr;
    }
    menu->SetButtonsVisible(true);
    Frame(0.0f);
    return menu;
}

std::string MenuFixture::Middle(const std::wstring& name)
{
    return ReadBackScreen::Middle(kLayout, name);
}

} // namespace test
