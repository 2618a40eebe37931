#include "Framework/GameControlHelper.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/Layer.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Widget/TrapHitTestListener.h"
#include "Tests/Support/ControlLayoutFixture.h"
#include "Tests/Support/MouseScript.h"
#include "Tests/Support/PanelScene.h"
#include "Tests/Support/PlainFontFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

using gui::GameControlHelper;

/// Text layers added by a helper, in the font "plain" (see PlainFontFixture).
using GameControlHelperTest = test::PlainFontFixture;

TEST_F(GameControlHelperTest, ATextLayerIsCentredSnappedAddedInItsModeAndOwned)
{
    layer::Layer parent;
    layer::Layer other;
    parent.AddChild(&other);
    layer::TextLayer* text = nullptr;
    {
        GameControlHelper helper;
        ASSERT_EQ(helper.Init(nullptr, nullptr, nullptr, &parent, false), OB_OK);
        ASSERT_EQ(helper.AddTextLayer(mPlain, L"aaa", GameControlHelper::MODE_NOT_HIT, nullptr, &text), OB_OK);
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
    GameControlHelper helper;
    layer::TextLayer* text = nullptr;
    // No default parent and none given.
    EXPECT_EQ(helper.AddTextLayer(mPlain, L"a", GameControlHelper::MODE_PLAIN, nullptr, &text), OB_FAIL);
    EXPECT_EQ(text, nullptr);
    EXPECT_TRUE(LogMentions(L"without a layer and a parent"));
}

// ---------------------------------------------------------------------------------------------
// Image layers from a layout

using GameControlLayoutTest = test::ControlLayoutFixture;

TEST_F(GameControlLayoutTest, ImagesArePlacedAtTheirLayoutPositionsRelativeToTheDefaultParent)
{
    layer::Layer parent;
    parent.SetPosition({100, 50, 0});
    layer::Layer other;
    parent.AddChild(&other);
    layer::Layer elsewhere;
    test::Journal journal;
    test::JournalMediator listener("l", journal, nullptr);
    {
        GameControlHelper helper;
        ASSERT_EQ(helper.Open(kLayout, nullptr, &listener, &parent), OB_OK);
        layer::ImageLayer* top = nullptr;
        ASSERT_EQ(helper.AddImageLayer(L"deco", GameControlHelper::MODE_PLAIN, nullptr, &top), OB_OK);
        layer::ImageLayer* bottom = nullptr;
        ASSERT_EQ(helper.InsertImageLayer(L"deco", GameControlHelper::MODE_PLAIN, nullptr, &bottom), OB_OK);
        layer::ImageLayer* away = nullptr;
        ASSERT_EQ(helper.AddImageLayer(L"deco", GameControlHelper::MODE_PLAIN, &elsewhere, &away), OB_OK);
        // (130, 70) in the layout, less the default parent's (100, 50), whatever the parent.
        for (layer::ImageLayer* image : {top, bottom, away})
        {
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->GetPosition(), math::Vector3(30, 20, 0));
            EXPECT_EQ(image->GetHitTestListener(), &listener);
            ASSERT_NE(image->GetImage(), nullptr);
        }
        EXPECT_EQ(parent.GetChildren(), (layer::Layer::Children{bottom, &other, top}));
        EXPECT_EQ(away->GetParent(), &elsewhere);

        base::Rect rect;
        layer::ImageLayer* loose = nullptr;
        ASSERT_EQ(helper.CreateImageLayer(L"a", rect, loose), OB_OK);
        const std::unique_ptr<layer::ImageLayer> owned(loose); // not the helper's
        EXPECT_EQ(loose->GetPosition(), math::Vector3(10, 10, 0));
        EXPECT_EQ(loose->GetParent(), nullptr);
        EXPECT_EQ(rect.w, 20);

        // A picture that cannot be made leaves no layer.
        layer::ImageLayer* ghost = nullptr;
        EXPECT_EQ(helper.AddImageLayer(L"ghost", GameControlHelper::MODE_PLAIN, nullptr, &ghost), OB_FAIL);
        EXPECT_EQ(ghost, nullptr);
        EXPECT_EQ(parent.GetChildren().size(), 3u);
        EXPECT_TRUE(LogMentions(L"'ghost' of a control cannot be made"));
    }
    EXPECT_EQ(parent.GetChildren(), (layer::Layer::Children{&other}));
    EXPECT_TRUE(elsewhere.GetChildren().empty());
}

TEST_F(GameControlLayoutTest, ALayoutThatCannotBeOpenedIsLogged)
{
    GameControlHelper helper;
    EXPECT_EQ(helper.Open(L"data/gui/none", nullptr, nullptr, nullptr), OB_FAIL);
    EXPECT_TRUE(LogMentions(L"'data/gui/none' cannot be opened"));
}

TEST_F(GameControlLayoutTest, TheModesDecideWhetherALayerTakesLetsThroughOrSwallowsThePointer)
{
    // A frame "f" (the owner) with a widget "b" of 20 × 20; over "b" a decoration of the same
    // size listened to by another widget "d", added in each mode.
    const struct
    {
        int mode;
        test::Journal journal;
    } cases[] = {
        {GameControlHelper::MODE_PLAIN, {"d.move(5,5)", "d.press(5,5)"}}, // "d" is in no frame
        {GameControlHelper::MODE_NOT_HIT,
         {"b.over(1)", "p.childOver(1)", "f.childOver(1)", "b.move(5,5)", "f.activate", "b.press(5,5)"}},
        {GameControlHelper::MODE_TRAP, {"f.activate"}},
    };
    for (const auto& c : cases)
    {
        test::PanelScene scene;
        test::JournalWidget decoration("d", scene.journal);
        GameControlHelper helper;
        ASSERT_EQ(helper.Init(nullptr, &scene.frame, nullptr, scene.b.GetLayer(), false), OB_OK);
        auto* layer = new layer::RectHitLayer();
        layer->SetRect(0, 0, 20, 20);
        layer->SetHitTestListener(&decoration);
        ASSERT_EQ(helper.AddLayer(layer, c.mode, nullptr), OB_OK);
        for (const char* line : {"move 15 15", "down 15 15"})
            ASSERT_EQ(test::SendMouse(scene.manager, line), OB_OK) << c.mode;
        EXPECT_EQ(scene.journal, c.journal) << c.mode;
        EXPECT_EQ(helper.GetTrapListener()->GetOwner(), &scene.frame);
    }
}

} // namespace
