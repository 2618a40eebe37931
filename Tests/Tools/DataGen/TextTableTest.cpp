#include "Core/Lang/Lang.h"
#include "Core/Render/BMFontDescriptor.h"
#include "Tests/Tools/DataGen/DataFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

/// The fixed ids of section "GUI" the game looks up.
// clang-format off
const char* const kFixedIds[] = {
    "MenuPlay", "MenuProfiles", "MenuOptions", "MenuExit", "Guest", "ExitTitle", "ExitText", "OptionsTitle",
    "OptionsSounds", "OptionsWindowType", "OptionsWindowMain", "OptionsWindowAdd", "OptionsFullscreen",
    "ProfilesTitle", "EmptyProfile", "TypeName", "RemoveProfile", "LevelSelectMainMenu", "LevelSelectUpgrades",
    "LevelSelectLock", "LevelTitle", "LevelQuests", "WinnerTitle", "LoserTitle", "SummaryGemsLabel",
    "SummaryScoreLabel", "SummaryQuestComplete", "Restart", "MainMenu", "Resume", "InGameMenu", "StartText",
    "QuestsDone", "TimeGone", "MovesGone", "ShuffleMessage", "OnlyText", "BuyThisSlot", "SlotNoGems",
    "SlotWithGems", "PlayerCoinsText", "BonusPriceText", "FullBonusPriceText", "TutorialTitle", "TutorialSteps",
    "TutorialDescription_1_1", "TutorialDescription_1_2", "TutorialDescription_2", "TutorialDescription_5",
    "TutorialDescription_6_1", "TutorialDescription_6_2", "TutorialDescription_15_1", "TutorialDescription_15_2",
    "TutorialDescription_16", "TutorialDescription_bonus", "Pause", "PauseHint",
};
// clang-format on

/// Every id of section "GUI": the fixed ones and the numbered series.
std::vector<std::string> GuiIds()
{
    std::vector<std::string> ids(std::begin(kFixedIds), std::end(kFixedIds));
    for (int c = 1; c <= 8; ++c)
    {
        for (int n = 1; n <= 20; ++n)
            ids.push_back("Level_" + std::to_string(c) + "_" + std::to_string(n) + "_Description");
        ids.push_back("LevelSelectChapter" + std::to_string(c));
    }
    for (int n = 1; n <= 20; ++n)
        ids.push_back("LevelSelectLevel" + std::to_string(n));
    ids.push_back("LevelSelectBonusTitle");
    for (int k = 0; k <= 6; ++k)
    {
        ids.push_back("LevelSelectBonusTitle" + std::to_string(k));
        for (int level = 0; level <= 5; ++level)
            ids.push_back("LevelSelectBonus" + std::to_string(k) + "_" + std::to_string(level));
    }
    return ids;
}

std::wstring Wide(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

class TextTableTest : public test::DataFixture
{
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        lang::Lang::Instance()->Load(L"data/en_lang.xml");
    }
};

TEST_F(TextTableTest, EveryIdTheGameLooksUpHasAText)
{
    EXPECT_EQ(lang::GetText(L"Window", L"Caption"), L"Tamberlit");
    const std::vector<std::string> ids = GuiIds();
    EXPECT_EQ(ids.size(), 295u); // 294 and the plain bonus title
    for (const std::string& id : ids)
    {
        const std::wstring text = lang::GetText(L"GUI", Wide(id));
        EXPECT_NE(text, L"???") << id;
        EXPECT_FALSE(text.empty()) << id;
    }
    ExpectCleanLog();
}

TEST_F(TextTableTest, EveryCharacterOfEveryTextIsInEveryFont)
{
    for (const char* font : {"24", "32", "42"})
    {
        render::BMFontDescriptor descriptor;
        ASSERT_EQ(descriptor.Parse(ReadDisk(std::string("data/font/") + font + ".fnt"), 1.0f, Wide(font)), OB_OK);
        for (const std::string& id : GuiIds())
        {
            for (const wchar_t c : lang::GetText(L"GUI", Wide(id)))
                EXPECT_TRUE(c == L'\n' || descriptor.glyphs.count(static_cast<unsigned short>(c)) == 1)
                    << "font " << font << " lacks U+" << static_cast<unsigned>(c) << " of " << id;
        }
        const std::string notice = ReadDisk("logo/copyright.txt");
        for (const char c : notice)
            EXPECT_TRUE(c == '\n' || descriptor.glyphs.count(static_cast<unsigned char>(c)) == 1) << "notice: " << c;
    }
}

TEST_F(TextTableTest, LineBreaksAreWrittenAsTheTableExpectsThem)
{
    // A two-line message comes back as two lines; no text ends or starts with a break.
    EXPECT_NE(lang::GetText(L"GUI", L"ShuffleMessage").find(L'\n'), std::wstring::npos);
    for (const std::string& id : GuiIds())
    {
        const std::wstring text = lang::GetText(L"GUI", Wide(id));
        EXPECT_TRUE(text.front() != L'\n' && text.back() != L'\n') << id;
        EXPECT_EQ(text.find(L'\\'), std::wstring::npos) << id;
    }
}

} // namespace
