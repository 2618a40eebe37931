#include "Game/Match3/Field/GameCursor.h"

#include "Core/Layer/ImageLayer.h"
#include "Core/Render/Image.h"
#include "Tests/Game/Match3/Field/FieldFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

class GameCursorTest : public test::FieldFixture
{
};

TEST_F(GameCursorTest, TheCursorShowsItsPictureWithTheTipAtThePointer)
{
    GameCursor cursor;
    ASSERT_EQ(cursor.Init(), OB_OK);
    ASSERT_NE(cursor.GetImageLayer(), nullptr);
    ASSERT_NE(cursor.GetImageLayer()->GetImage(), nullptr);
    EXPECT_EQ(cursor.GetImageLayer()->GetImage()->GetWidth(), 32u);
    EXPECT_EQ(cursor.GetImageLayer()->GetPosition(), math::Vector3());
    EXPECT_EQ(cursor.GetImageLayer()->GetParent(), cursor.GetLayer());
}

TEST_F(GameCursorTest, AMissingPictureFailsAndSaysSo)
{
    std::filesystem::remove(mFolder.Path() / "data/gui/cursor.png");
    GameCursor cursor;
    EXPECT_NE(cursor.Init(), OB_OK);
    EXPECT_EQ(cursor.GetImageLayer(), nullptr);
    EXPECT_TRUE(LogMentions(L"data/gui/cursor"));
}

} // namespace
