#include "Framework/GameControlHelper.h"
#include "Core/Layer/Layer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/BMFont.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/FontFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

using gui::GameControlHelper;

/// Text layers added by a helper in the font "plain" ("a": 8 × 10 texels, advance 10; size 20).
class GameControlHelperTest : public test::FontFixture
{
protected:
    void SetUp() override
    {
        FontFixture::SetUp();
        ASSERT_NE(LoadFont("plain", test::MakeFnt({"page0.png"}, {{97, 0, 0, 8, 10, 1, 2, 10}})), nullptr);
        mFont = resource::ResourceManager::Instance()->Get<render::BMFont>(L"fonts/plain");
    }

    void TearDown() override
    {
        mFont.Reset();
        FontFixture::TearDown();
    }

    resource::ResourcePtr mFont;
};

TEST_F(GameControlHelperTest, ATextLayerIsCentredSnappedAddedInItsModeAndOwned)
{
    layer::Layer parent;
    layer::Layer other;
    parent.AddChild(&other);
    layer::TextLayer* text = nullptr;
    {
        GameControlHelper helper;
        ASSERT_EQ(helper.Init(nullptr, nullptr, nullptr, &parent, false), OB_OK);
        ASSERT_EQ(helper.AddTextLayer(mFont, L"aaa", GameControlHelper::MODE_NOT_HIT, nullptr, &text), OB_OK);
        ASSERT_NE(text, nullptr);
        ASSERT_EQ(parent.GetChildren().size(), 2u);
        EXPECT_EQ(parent.GetChildren()[1], text); // on top
        EXPECT_FALSE(text->IsHitTestable());
        EXPECT_EQ(text->GetLayout().lineAlign, 2);
        text->UpdateBounds();
        const math::BoundingBox& box = text->GetContentBox();
        const float left = text->GetPosition().x + box.min.x;
        const float top = text->GetPosition().y + box.min.y;
        EXPECT_EQ(left, std::floor(left)); // snapped
        EXPECT_EQ(top, std::floor(top));
        EXPECT_LT(box.min.x, 0.0f); // centred on the origin
        EXPECT_LT(box.min.y, 0.0f);

        layer::Layer* bottom = new layer::Layer;
        ASSERT_EQ(helper.InsertLayer(bottom, GameControlHelper::MODE_PLAIN, nullptr), OB_OK);
        EXPECT_EQ(parent.GetChildren()[0], bottom);
        EXPECT_TRUE(bottom->IsHitTestable());
    }
    // The helper removed and deleted what it added.
    ASSERT_EQ(parent.GetChildren().size(), 1u);
    EXPECT_EQ(parent.GetChildren()[0], &other);
}

TEST_F(GameControlHelperTest, AFailedAddMakesNoLayer)
{
    layer::Layer parent;
    GameControlHelper helper;
    layer::TextLayer* text = nullptr;
    // No default parent and none given.
    EXPECT_EQ(helper.AddTextLayer(mFont, L"a", GameControlHelper::MODE_PLAIN, nullptr, &text), OB_FAIL);
    // The trap mode needs the owner widget's trap listener.
    EXPECT_EQ(helper.AddTextLayer(mFont, L"a", GameControlHelper::MODE_TRAP, &parent, &text), OB_FAIL);
    EXPECT_EQ(text, nullptr);
    EXPECT_TRUE(parent.GetChildren().empty());
    EXPECT_TRUE(LogMentions(L"trap listener"));
}

} // namespace
