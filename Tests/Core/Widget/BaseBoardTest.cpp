#include "Core/Widget/BaseBoard.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Render/Image.h"
#include "Core/Widget/FrameManager.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/RecordingTexture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

/// A board called "menu" that notes the presses and key presses it gets as its own listener.
class MenuBoard : public widget::BaseBoard
{
public:
    std::string GetName() const override { return "menu"; }

    OBResultEnum OnWidgetMouseDown(const math::Vector3& point, int button) override
    {
        notes.push_back("press " + std::to_string(static_cast<int>(point.x)) + "," +
                        std::to_string(static_cast<int>(point.y)) + " " + std::to_string(button));
        return OB_OK;
    }

    OBResultEnum OnKeyDown(int key) override
    {
        notes.push_back("key " + std::to_string(key));
        return OB_OK;
    }

    std::vector<std::string> notes;
};

TEST(BaseBoardTest, TheMusicFollowsTheName)
{
    EXPECT_EQ(widget::BaseBoard().GetMusicName(), "");
    EXPECT_EQ(MenuBoard().GetMusicName(), "menu");
}

TEST(BaseBoardTest, ABoardCatchesThePointerOnItsHitRectangleAndTheKeysAsItsOwnListener)
{
    widget::FrameManager manager;
    MenuBoard board;
    board.SetHitRect(0, 0, 100, 50);
    ASSERT_EQ(manager.ShowFrame(&board, false, false, false), OB_OK);

    ASSERT_EQ(manager.OnMouseDown(math::Vector2(150, 10), 1), OB_OK); // outside
    EXPECT_EQ(manager.GetActiveFrame(), nullptr);
    ASSERT_EQ(manager.OnMouseDown(math::Vector2(40, 10), 1), OB_OK);
    EXPECT_EQ(manager.GetActiveFrame(), &board);
    ASSERT_EQ(manager.OnKeyDown(13), OB_OK);
    EXPECT_EQ(board.notes, (std::vector<std::string>{"press 40,10 1", "key 13"}));
    ASSERT_EQ(manager.RemoveFrame(&board, false, false), OB_OK);
}

TEST(BaseBoardTest, ABoardThatIsReplacedEmptiesThePicturesItsImageLayersOwn)
{
    // An owned picture at the top and one a level down, and one that another owner lends it.
    test::RecordingRender render;
    widget::BaseBoard board;
    const auto picture = [&render](const char* name)
    { return new render::Image(std::make_unique<test::RecordingTexture>(&render, name, 4, 2)); };
    auto* top = new layer::ImageLayer();
    top->SetImage(picture("top"), true);
    auto* group = new layer::Layer();
    auto* below = new layer::ImageLayer();
    below->SetImage(picture("below"), true);
    const std::unique_ptr<render::Image> lent(picture("lent"));
    auto* borrower = new layer::ImageLayer();
    borrower->SetImage(lent.get(), false);
    board.GetLayer()->AddChild(top);
    board.GetLayer()->AddChild(group);
    group->AddChild(below);
    group->AddChild(borrower);

    board.ReleasePictures(widget::BaseBoard());
    EXPECT_EQ(top->GetImage()->GetTexture(), nullptr);
    EXPECT_EQ(below->GetImage()->GetTexture(), nullptr);
    EXPECT_EQ(below->GetImage()->GetWidth(), 4u) << "the layout keeps its sizes";
    EXPECT_NE(lent->GetTexture(), nullptr) << "a picture the board does not own is its owner's";
    board.GetLayer()->DeleteChildren(true);
}

} // namespace
