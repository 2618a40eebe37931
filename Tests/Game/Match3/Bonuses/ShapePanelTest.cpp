#include "Game/Match3/Bonuses/ShapePanel.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Framework/GuiDefaults.h"
#include "Tests/Game/Match3/Bonuses/FigureFixture.h"
#include "Tests/Support/RecordingRender.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

namespace
{

/// The figure panel on the test layout of FigureFixture, and on the generated one.
class ShapePanelTest : public test::FigureFixture
{
protected:
    /// The squares of type shown.
    int VisibleSquares(int type) const
    {
        int visible = 0;
        for (int index = 0; index < ShapePanel::kSquareCount; ++index)
            visible += mPanel->GetSquare(type, index)->IsVisible() ? 1 : 0;
        return visible;
    }

    /// Writes the test layout without the elements whose line holds text.
    void WriteLayoutWithout(const std::string& text) const
    {
        WritePanelLayout();
        std::istringstream lines(mFolder.ReadFile("data/gui/figures/layers.xml"));
        std::string kept;
        for (std::string line; std::getline(lines, line);)
        {
            if (line.find(text) == std::string::npos)
                kept += line + "\n";
        }
        mFolder.WriteFile("data/gui/figures/layers.xml", kept);
    }

    /// Advances the overlay effects (the sparks) by frames of dt.
    void PlaySparks(float dt, int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            mRig->Field().overlay.Update(dt);
    }
};

TEST_F(ShapePanelTest, AFigureLightsItsNextSquareAndTheFourthEmptiesTheSlotOnceItsSparksEnd)
{
    MakeFigureRig({3});
    const std::size_t effects = mRig->Field().overlay.GetRecords().size();
    for (int figure = 1; figure <= 3; ++figure)
    {
        mPanel->AddFigure(3);
        EXPECT_EQ(mPanel->GetCount(3), figure);
        EXPECT_EQ(VisibleSquares(3), figure);
        EXPECT_FLOAT_EQ(mPanel->GetFill(3), 0.25f * static_cast<float>(figure));
    }
    EXPECT_EQ(mRig->Field().overlay.GetRecords().size(), effects + 3);
    // The glow follows the fill at two quarters a second.
    mPanel->Update(0.1f);
    EXPECT_FLOAT_EQ(mPanel->GetShownFill(3), 0.2f);
    EXPECT_FLOAT_EQ(mPanel->GetStage(3, 4)->GetAlpha(), 0.2f);
    // The fourth: the count starts again, the bonus icon flashes, the slot stays full while the
    // last square's sparks play.
    mPanel->AddFigure(3);
    EXPECT_EQ(mPanel->GetCount(3), 0);
    EXPECT_EQ(mRig->Field().overlay.GetRecords().size(), effects + 5);
    EXPECT_EQ(VisibleSquares(3), 4);
    EXPECT_FLOAT_EQ(mPanel->GetFill(3), 1.0f);
    PlaySparks(0.05f, 20);
    EXPECT_EQ(VisibleSquares(3), 0);
    EXPECT_FLOAT_EQ(mPanel->GetFill(3), 0.0f);
    mPanel->Update(1.0f);
    EXPECT_FLOAT_EQ(mPanel->GetShownFill(3), 0.0f);
    // Other slots never moved.
    EXPECT_EQ(mPanel->GetCount(2), 0);
    EXPECT_FLOAT_EQ(mPanel->GetShownFill(2), 0.0f);
}

TEST_F(ShapePanelTest, EveryFourthFigureOfATypeEarnsItsBonusKind)
{
    MakeFigureRig({1, 2, 3, 4});
    const int kinds[] = {0, 4, 2, 3, 1};
    for (int type = 1; type <= 4; ++type)
    {
        SCOPED_TRACE(type);
        for (int round = 0; round < 2; ++round)
        {
            for (int figure = 0; figure < 3; ++figure)
                EXPECT_EQ(mPanel->TakeBonusForFigure(type), 0);
            EXPECT_EQ(mPanel->TakeBonusForFigure(type), kinds[type]);
        }
    }
    for (const int type : {0, 5, -1})
    {
        for (int figure = 0; figure < 4; ++figure)
            EXPECT_EQ(mPanel->TakeBonusForFigure(type), 0);
    }
}

TEST_F(ShapePanelTest, OnlyTheLevelsFiguresHaveSquaresAndAnUnknownTypeIsRefused)
{
    MakeFigureRig({2, 4});
    EXPECT_EQ(mPanel->GetSquare(1, 0), nullptr);
    EXPECT_EQ(mPanel->GetSquare(3, 0), nullptr);
    ASSERT_NE(mPanel->GetSquare(2, 0), nullptr);
    EXPECT_EQ(VisibleSquares(2), 0);
    EXPECT_EQ(mPanel->GetFigureCentre(4), test::FigureFixture::SlotCentre(4));
    EXPECT_EQ(mPanel->GetSquareSize(4), math::Vector3(20.0f, 20.0f, 0.0f));
    // Every slot's plate: the first stage shown, the glow shown but clear, the others hidden;
    // the bottom frame on top.
    for (int type = 1; type <= 4; ++type)
    {
        EXPECT_TRUE(mPanel->GetStage(type, 0)->IsVisible());
        EXPECT_FALSE(mPanel->GetStage(type, 2)->IsVisible());
        EXPECT_TRUE(mPanel->GetStage(type, 4)->IsVisible());
        EXPECT_EQ(mPanel->GetStage(type, 4)->GetAlpha(), 0.0f);
    }
    EXPECT_EQ(mPanel->GetChildren().size(), 4u * 5u + 2u * 6u + 1u);
    mPanel->AddFigure(1);
    EXPECT_TRUE(LogMentions(L"does not show figures of type 1"));
    EXPECT_EQ(mPanel->GetCount(1), 0);
}

TEST_F(ShapePanelTest, APanelGoneWhileItsSparksPlayIsNotCalledBack)
{
    MakeFigureRig({2});
    mPanel->AddFigure(2);
    mPanel.reset();
    PlaySparks(0.05f, 20);
    EXPECT_TRUE(mRig->Field().overlay.GetRecords().empty());
}

TEST_F(ShapePanelTest, ALayoutWithoutAPictureOfTheLevelsFiguresFailsThePanel)
{
    const char* const missing[] = {"tetris_bonuses/3/3_5", "tetris_bonuses/figure_2/teris_empty",
                                   "tetris_bonuses/figure_4/bomb", "tetris_bonuses/figure_1/figure_1_4",
                                   "frame/frame_bottom"};
    MakeRig();
    mRig->Field().availableFigures = {1, 2, 4};
    for (const char* element : missing)
    {
        SCOPED_TRACE(element);
        WriteLayoutWithout(std::string("\"") + element + "\"");
        const auto layout = file::FileManager::Instance()->OpenImageContainer(L"data/gui/figures");
        ShapePanel panel;
        EXPECT_EQ(panel.Init(&mRig->Field(), layout.get()), OB_FAIL);
        EXPECT_TRUE(LogMentions(std::wstring(L"'") + std::wstring(element, element + std::strlen(element)) + L"'"));
        ClearLog();
    }
    // A figure the level does not use needs no pictures.
    mRig->Field().availableFigures = {2};
    WriteLayoutWithout("figure_1/");
    const auto layout = file::FileManager::Instance()->OpenImageContainer(L"data/gui/figures");
    ShapePanel panel;
    EXPECT_EQ(panel.Init(&mRig->Field(), layout.get()), OB_OK);
}

TEST_F(ShapePanelTest, ThePanelBuildsFromTheGeneratedLayout)
{
#ifndef OB_DATA_ROOT
    GTEST_SKIP() << "this build generates no data set";
#else
    const std::filesystem::path root = std::filesystem::path(OB_DATA_ROOT) / "data/gui/interface";
    if (!std::filesystem::exists(root / "layers.xml"))
        GTEST_SKIP() << "the generated data set holds no interface layout";
    const std::filesystem::path target = mFolder.Path() / "generated";
    std::filesystem::create_directories(target);
    std::filesystem::copy_file(root / "layers.xml", target / "layers.xml");
    for (const char* folder : {"tetris_bonuses", "frame"})
        std::filesystem::copy(root / folder, target / folder, std::filesystem::copy_options::recursive);
    test::RecordingRender render;
    gui::GuiDefaults::SetRender(&render);
    test::TestField field;
    field.availableFigures = {1, 2, 3, 4};
    const auto layout = file::FileManager::Instance()->OpenImageContainer(L"generated");
    {
        ShapePanel panel;
        ASSERT_EQ(panel.Init(&field, layout.get()), OB_OK);
        EXPECT_EQ(panel.GetChildren().size(), 4u * 5u + 4u * 6u + 1u);
        for (int type = 1; type <= 4; ++type)
        {
            // Each figure flies into the middle of its slot's plate.
            const layer::ImageLayer& plate = *panel.GetStage(type, 0);
            const math::Vector3 centre = panel.GetFigureCentre(type);
            EXPECT_GT(centre.y, plate.GetPosition().y);
            EXPECT_LT(centre.y, plate.GetPosition().y + 118.0f);
            EXPECT_GT(panel.GetSquareSize(type).x, 0.0f);
        }
    }
    gui::GuiDefaults::SetRender(nullptr);
#endif
}

} // namespace
