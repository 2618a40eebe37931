#include "Core/Base/ImageInfo.h"
#include "Core/Lang/Lang.h"
#include "Core/Layer/Layer.h"
#include "Core/Math/Color.h"
#include "Core/Render/BMFont.h"
#include "Core/Render/ClearFlag.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Graphics.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Widget/Frame.h"
#include "Framework/GuiDefaults.h"
#include "Game/Match3/Panels/QuestPanel.h"
#include "Game/Match3/Panels/ScorePanel.h"
#include "Game/Match3/Panels/TimeLine.h"
#include "Game/Match3/SlotMachine/BuyBonusDialog.h"
#include "Game/Match3/SlotMachine/SlotBuyUnit.h"
#include "Game/Match3/SlotMachine/SlotMachine.h"
#include "Tests/Game/Match3/Panels/PanelFixture.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Support/TestFiles.h"
#include "Tests/Support/WindowRender.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

constexpr unsigned kWidth = 1024;
constexpr unsigned kHeight = 768;

/// The panels drawn through the whole path (the Direct3D stand-in in an offscreen window): a
/// quest half done, the score counting, the time line warning with its marker part-way down,
/// the slot machine mid-spin. Drawn from the test layouts (checked at a few pixels) and from the
/// generated data set (left as panels_frame.png in the tests' build folder for a person to look
/// at).
class PanelsReadBackTest : public test::PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        ASSERT_EQ(mScreen.Start(kWidth, kHeight), OB_OK);
        UseRender(mScreen.GetRender());
    }

    void TearDown() override
    {
        mMachine.reset();
        mTimeLine.reset();
        mScore.reset();
        mQuests.reset();
        PanelFixture::TearDown();
    }

    /// Builds the panels from the layouts of the current folder and plays them for 3 s.
    void PlayPanels()
    {
        const auto layout = Open(L"data/gui/interface");
        const auto icons = Open(L"data/gui/quest_icons");
        mQuests = std::make_unique<QuestPanel>();
        ASSERT_EQ(mQuests->Init(layout.get(), icons.get(), {{1, 10}, {15, 500}, {16, 1}}), OB_OK);
        mRoot.AddChild(mQuests.get());
        mScore = std::make_unique<ScorePanel>();
        ASSERT_EQ(mScore->Init(layout.get()), OB_OK);
        mRoot.AddChild(mScore.get());
        mTimeLine = std::make_unique<TimeLine>();
        ASSERT_EQ(mTimeLine->InitTime(&mField, layout.get(), 12.0f), OB_OK);
        mRoot.AddChild(mTimeLine.get());
        mMachine = std::make_unique<SlotMachine>(&mField, &mRoot, 0);
        mRoot.AddChild(&mField.overlay);
        mTimeLine->StartMarker();
        for (int chip = 0; chip < 5; ++chip)
        {
            mQuests->CountChip(1);
            mScore->AddScore(50);
            mQuests->AddScore(50);
        }
        mScore->AddScore(1234);
        for (int colour = 1; colour <= 4; ++colour)
            mMachine->AddChips(colour, mMachine->GetCapacity());
        for (int frame = 0; frame < 90; ++frame)
        {
            const float dt = 1.0f / 30.0f;
            mQuests->Update(dt);
            mTimeLine->Update(dt);
            mMachine->Update(dt);
            mField.overlay.Update(dt);
        }
        ASSERT_TRUE(mTimeLine->IsWarning());
        ASSERT_FALSE(mMachine->IsIdle());
    }

    /// Draws the panels over a dark background (and above them the frame above, when given) and
    /// reads the frame back.
    void DrawFrame(widget::Frame* above = nullptr)
    {
        OBResultEnum drawn = OB_FAIL;
        ASSERT_EQ(mScreen.Frame(
                      [&](render::Graphics& graphics)
                      {
                          graphics.Clear(render::CLEAR_TARGET, math::Color(0.1f, 0.1f, 0.15f, 1.0f), 1.0f, 0);
                          drawn = mRoot.Draw(&graphics);
                          if (drawn == OB_OK && above != nullptr)
                              drawn = above->DrawLayer(&graphics);
                      }),
                  OB_OK);
        EXPECT_EQ(drawn, OB_OK);
        mFrame = mScreen.ReadBackBuffer();
        ASSERT_EQ(mFrame.width, kWidth);
    }

    /// Puts the generated data set's layouts, fonts and effects in place of the test's own and
    /// loads them.
    void UseGeneratedData()
    {
        if (!test::CopyGeneratedData(
                mFolder, {"data/gui/interface", "data/gui/quest_icons", "data/font", "data/fx", "data/en_lang.xml"}))
            GTEST_SKIP() << "no generated data set in this build";
        UseRender(mScreen.GetRender());
        lang::Lang::Instance()->Load(L"data/en_lang.xml");
    }

    /// The colour (0xAARRGGBB) at (x, y) of the frame.
    std::uint32_t Pixel(unsigned x, unsigned y) const { return mFrame.values[y * mFrame.width + x]; }

    test::WindowRender mScreen;
    test::SurfacePixels mFrame;
    layer::Layer mRoot;
    std::unique_ptr<QuestPanel> mQuests;
    std::unique_ptr<ScorePanel> mScore;
    std::unique_ptr<TimeLine> mTimeLine;
    std::unique_ptr<SlotMachine> mMachine;
};

TEST_F(PanelsReadBackTest, ThePanelsMidLevelFromTheTestLayouts)
{
    PlayPanels();
    DrawFrame();
    EXPECT_EQ(Pixel(345, 26), 0xFF784840u) << "score panel back";
    EXPECT_EQ(Pixel(25, 26), 0xFF404878u) << "quest panel back";
    // The marker went down a quarter of the bar (to y 210): the bar shows above it, the effect
    // below its centre.
    EXPECT_EQ(Pixel(960, 165), 0xFF303030u) << "bar above the marker";
    EXPECT_EQ(Pixel(960, 420), 0xFF20A0F0u) << "effect below the marker";
    EXPECT_EQ(Pixel(960, 230), 0xFFE0E0E0u) << "marker";
}

TEST_F(PanelsReadBackTest, ThePanelsMidLevelFromTheGeneratedLayouts)
{
    UseGeneratedData();
    if (IsSkipped())
        return;
    ClearLog();
    PlayPanels();
    DrawFrame();
    EXPECT_TRUE(test::WritePng(test::OutputFolder() + "/panels_frame.png", mFrame.width, mFrame.height, mFrame.values));
    EXPECT_FALSE(LogMentions(L"layout has no"));
    EXPECT_FALSE(LogMentions(L"cannot"));
    EXPECT_FALSE(LogMentions(L"misses a picture"));
    const std::uint32_t background = Pixel(kWidth / 2, kHeight / 2);
    for (const char* element :
         {"quests/quests_back", "time_score/score_back", "timer/timer_back", "slot/frames/frame_5"})
    {
        const auto layout = Open(L"data/gui/interface");
        const base::ImageInfo* info = layout->GetImageInfo(std::wstring(element, element + std::strlen(element)));
        ASSERT_NE(info, nullptr) << element;
        EXPECT_NE(
            Pixel(static_cast<unsigned>(info->rect.x + info->rect.w / 2), static_cast<unsigned>(info->rect.y + 3)),
            background)
            << element;
    }
}

TEST_F(PanelsReadBackTest, TheFifthSlotsOfferFromTheGeneratedLayouts)
{
    UseGeneratedData();
    if (IsSkipped())
        return;
    // The offer's texts are in the game's default font.
    const resource::ResourcePtr font = resource::ResourceManager::Instance()->Get<render::BMFont>(L"data/font/24");
    gui::GuiDefaults::SetFont(font);
    ASSERT_EQ(mProfile.SetCrystals(12), OB_OK);
    ClearLog();
    mMachine = std::make_unique<SlotMachine>(&mField, &mRoot, 0);
    BuyBonusDialog& offer = mMachine->GetBuyUnit().GetOffer();
    offer.ChooseTip();
    for (int frame = 0; frame < 30; ++frame)
        mMachine->Update(1.0f / 30.0f);
    DrawFrame(&offer);
    gui::GuiDefaults::SetFont(resource::ResourcePtr());
    EXPECT_TRUE(test::WritePng(test::OutputFolder() + "/purchase_dialog_frame.png", mFrame.width, mFrame.height,
                               mFrame.values));
    EXPECT_FALSE(LogMentions(L"cannot"));
    EXPECT_FALSE(LogMentions(L"has no"));
    const auto layout = Open(L"data/gui/interface");
    const base::ImageInfo* plate = layout->GetImageInfo(L"slot/frame_back");
    ASSERT_NE(plate, nullptr);
    EXPECT_NE(Pixel(static_cast<unsigned>(plate->rect.x + plate->rect.w / 2), static_cast<unsigned>(plate->rect.y + 8)),
              Pixel(5, 5))
        << "the offer's plate";
}

} // namespace
