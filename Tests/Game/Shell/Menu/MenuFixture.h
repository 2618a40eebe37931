#pragma once

#include "Tests/Game/Shell/Dialogs/Level/LevelDialogFixture.h"
#include "Tests/Game/Shell/Support/ProgressFixture.h"

#include <string>

class MainMenu;

namespace test
{

/// A test of the main menu: the shell's fixture with the player "Tester"'s progress published
/// (ProgressFixture), the generated main menu, options and common dialog layouts, and a FlowProbe
/// as the game. ShowMenu makes the menu the board.
class MenuFixture : public ProgressFixture
{
protected:
    /// The notice line the menu is made with.
    static constexpr const wchar_t* kNotice = L"(c) 2026 Vostrel Works. All rights reserved.";
    /// The menu's layout.
    static constexpr const wchar_t* kLayout = L"data/gui/main_menu";

    void SetUp() override;
    void TearDown() override;

    /// Makes a main menu the board and runs a frame without time, so that the frame manager shows
    /// it; null (a test failure) when it cannot be shown.
    MainMenu* ShowMenu();
    /// As ShowMenu, for a menu that fades in as the game shows it on the way back from a level
    /// (StartFadeIn, then its buttons shown).
    MainMenu* ShowFadingMenu();
    /// The screen point "x y" of the middle of the menu's layout element name.
    static std::string Middle(const std::wstring& name);

    FlowProbe mFlow;
};

} // namespace test
