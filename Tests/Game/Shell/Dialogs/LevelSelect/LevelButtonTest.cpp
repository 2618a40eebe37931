#include "Game/Shell/Dialogs/LevelSelect/LevelButton.h"
#include "Core/Layer/ImageLayer.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelSelectDialog.h"
#include "Tests/Game/Shell/Dialogs/LevelSelect/LevelSelectFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{

using test::Stars;

class LevelButtonTest : public test::LevelSelectFixture
{
protected:
    /// "x y" of the button's pivot.
    static std::string At(const LevelButton& button)
    {
        std::ostringstream point;
        point << button.GetPosition().x << " " << button.GetPosition().y;
        return point.str();
    }
};

TEST_F(LevelButtonTest, ANewPageSlidesInColumnByColumnFromTheSideItComesFrom)
{
    // Paging right, the buttons come from 50 pixels to the left, the leftmost column first;
    // paging left, from the right, the rightmost first. Each column waits 0.3 / 7 s more and
    // takes 0.2 s, fading in and narrowing from 1.2 times its width; clicks wait until it is in.
    const struct
    {
        const char* side;
        int position;  ///< the button on the new page
        float seconds; ///< since the click
        float alpha;
        float slide; ///< x less the place it comes to
        float widthScale;
    } rows[] = {
        {"right", 0, 0.1f, 0.5f, -25.0f, 1.1f}, {"right", 7, 0.1f, 0.5f, -25.0f, 1.1f},
        {"right", 6, 0.2f, 0.0f, 0.0f, 1.0f},   {"right", 6, 0.3f, 0.25f, -37.5f, 1.15f},
        {"right", 0, 0.3f, 1.0f, 0.0f, 1.0f},   {"left", 6, 0.1f, 0.5f, 25.0f, 1.1f},
        {"left", 0, 0.3f, 0.25f, 37.5f, 1.15f}, {"left", 13, 0.3f, 1.0f, 0.0f, 1.0f},
    };
    LevelSelectDialog* dialog = Open(Stars(60, 3), 1);
    ASSERT_NE(dialog, nullptr);
    std::vector<float> places;
    for (int position = 0; position < LevelSelectDialog::kPageSize; ++position)
        places.push_back(dialog->GetButton(position)->GetPosition().x);
    std::string side;
    float clock = 0.0f;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.side) + " " + std::to_string(row.position) + " at " + std::to_string(row.seconds));
        if (row.side != side)
        {
            Wait(1.0f);
            side = row.side;
            Click(side == "right" ? L"arrow_right/in" : L"arrow_left/in");
            clock = 0.0f;
            EXPECT_NE(dialog->GetButton(6)->Appear(0.0f, 1.0f, true), OB_OK) << "it is appearing already";
        }
        Wait(row.seconds - clock);
        clock = row.seconds;
        const LevelButton& button = *dialog->GetButton(row.position);
        EXPECT_NEAR(button.GetAlpha(), row.alpha, 1e-3f);
        EXPECT_NEAR(button.GetPosition().x - places[static_cast<std::size_t>(row.position)], row.slide, 1e-2f);
        EXPECT_NEAR(button.GetScale().x, row.widthScale, 1e-3f);
        EXPECT_EQ(button.GetScale().y, 1.0f);
        EXPECT_EQ(button.IsDisabled(), row.alpha < 1.0f);
    }
}

TEST_F(LevelButtonTest, AnOpenLevelGlowsAndShrinksUnderThePointerItsStarsStayALockedOneDoesNeither)
{
    LevelSelectDialog* dialog = Open({3, 3}, 0);
    ASSERT_NE(dialog, nullptr);
    const struct
    {
        const char* name;
        int position;
        bool reacts;
    } rows[] = {{"an open level", 1, true}, {"a locked level", 5, false}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        const LevelButton& button = *dialog->GetButton(row.position);
        EXPECT_EQ(button.IsLocked(), !row.reacts);
        EXPECT_EQ(button.GetHoverLook() != nullptr, row.reacts);
        Mouse("move " + At(button));
        Mouse("down " + At(button));
        Wait(0.5f);
        if (row.reacts)
        {
            EXPECT_NEAR(button.GetHoverLook()->GetAlpha(), 1.0f, 1e-3f) << "lit";
            EXPECT_NEAR(button.GetHolder()->GetScale().x, 0.95f, 1e-3f) << "held";
        }
        else
        {
            EXPECT_EQ(button.GetNormalLook()->GetAlpha(), 1.0f);
            EXPECT_EQ(button.GetHolder()->GetScale().x, 1.0f);
        }
        EXPECT_EQ(button.GetScale().x, 1.0f) << "the stars' tray keeps its size";
        Mouse("up 20 20");
        Wait(0.5f);
        EXPECT_EQ(button.GetHolder()->GetScale().x, 1.0f);
    }
    EXPECT_TRUE(mRoutes->routes.empty()) << "released elsewhere: no click";
}

} // namespace
