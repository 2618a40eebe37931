#include "Core/Layer/HitTestListener.h"
#include "Core/Layer/HitTestParam.h"
#include "Core/Layer/Layer.h"
#include "Core/Layer/OnMouseDown.h"
#include "Core/Layer/OnMouseDrag.h"
#include "Core/Layer/OnMouseMove.h"
#include "Core/Layer/OnMouseUp.h"
#include "Core/Layer/OnMouseWheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace
{

using layer::HitTestListener;
using layer::Layer;
using math::Vector3;
using Journal = std::vector<std::string>;

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2.0f;
constexpr OBResultEnum kError = OB_FAIL;

/// A layer with content: the rectangle (0, 0)-(width, height), every point of which hits.
class Area : public Layer
{
public:
    Area(float width, float height) : mWidth(width), mHeight(height)
    {
        SetHasContent(true);
        InvalidateContent();
    }
    void CalcContentBounds() override
    {
        ContentBox().SetEmpty();
        ContentBox().Extend({0, 0, 0});
        ContentBox().Extend({mWidth, mHeight, 0});
    }
    bool HitTestPoint(const Vector3& /*local*/) override { return true; }

private:
    float mWidth;
    float mHeight;
};

/// The names of the layers of a tree, for journal lines.
using Names = std::map<const Layer*, std::string>;

/// "(x,y)" with one decimal.
std::string Point(const Vector3& point)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f,%.1f)", point.x + 0.0f, point.y + 0.0f);
    return text;
}

/// A listener that writes each delivery to a journal as
/// "<name> <event> <local point> hit <hit layer> [handled]" and answers from a queue of
/// {result, code} pairs (when the queue is empty: OB_OK, leaving the preset code).
class JournalListener : public HitTestListener
{
public:
    JournalListener(std::string name, Journal& journal, const Names& names)
        : mName(std::move(name)), mJournal(journal), mNames(names)
    {
    }

    /// Queues the answer to the next delivery.
    void Answer(OBResultEnum result, int code) { mAnswers.emplace_back(result, code); }

    OBResultEnum OnMouseDown(const Vector3& p, int button) override
    {
        return Note("down " + std::to_string(button), p);
    }
    OBResultEnum OnMouseUp(const Vector3& p, int button) override { return Note("up " + std::to_string(button), p); }
    OBResultEnum OnMouseMove(const Vector3& p) override { return Note("move", p); }
    OBResultEnum OnMouseDrag(const Vector3& p) override { return Note("drag", p); }
    OBResultEnum OnMouseWheel(const Vector3& p, unsigned value) override
    {
        return Note("wheel " + std::to_string(value), p);
    }
    OBResultEnum OnMouseDownBubbled(const Vector3& p, int button) override
    {
        return Note("down bubbled " + std::to_string(button), p);
    }

private:
    OBResultEnum Note(const std::string& event, const Vector3& point)
    {
        EXPECT_EQ(point.x, GetLocalPoint().x);
        EXPECT_EQ(point.y, GetLocalPoint().y);
        std::string line = mName + " " + event + " " + Point(point) + " hit " + mNames.at(GetHitLayer());
        if (GetReceivingLayer() != GetHitLayer())
            line += " via " + mNames.at(GetReceivingLayer());
        if (IsHandled())
            line += " handled";
        mJournal.push_back(line);
        if (mAnswers.empty())
            return OB_OK;
        const auto [result, code] = mAnswers.front();
        mAnswers.pop_front();
        SetResultCode(code);
        return result;
    }

    std::string mName;
    Journal& mJournal;
    const Names& mNames;
    std::deque<std::pair<OBResultEnum, int>> mAnswers;
};

/// The tree every case starts from (positions in the root's space):
///   root (no content, no listener)
///     back    100 × 100 at (0, 0)            listener "back"
///     left     40 × 40  at (10, 10)          listener "left"
///     right    40 × 40  at (30, 10)          listener "right" (over left where they overlap)
///     panel    50 × 50  at (200, 0)          listener "panel"
///       under   20 × 20 at (0, 0)            listener "under"
///       icon    10 × 10 at (5, 5)            no listener
///       button  10 × 10 at (20, 5)           listener "button"
///     turned   20 × 10  at (300, 0), scaled 2, turned a quarter: covers (280, 0)-(300, 40)
///                                            listener "turned"
struct Scene
{
    Scene()
    {
        for (Area* area : {&back, &left, &right, &panel, &turned})
            root.AddChild(area);
        for (Area* area : {&under, &icon, &button})
            panel.AddChild(area);
        left.SetPosition({10, 10, 0});
        right.SetPosition({30, 10, 0});
        panel.SetX(200);
        icon.SetPosition({5, 5, 0});
        button.SetPosition({20, 5, 0});
        turned.SetX(300);
        turned.SetScale({2, 2, 1});
        turned.SetRotation(kQuarterTurn);
        names = {{&root, "root"},   {&back, "back"}, {&left, "left"},     {&right, "right"},  {&panel, "panel"},
                 {&under, "under"}, {&icon, "icon"}, {&button, "button"}, {&turned, "turned"}};
        for (auto& [area, listener] : std::vector<std::pair<Layer*, JournalListener*>>{{&back, &lBack},
                                                                                       {&left, &lLeft},
                                                                                       {&right, &lRight},
                                                                                       {&panel, &lPanel},
                                                                                       {&under, &lUnder},
                                                                                       {&button, &lButton},
                                                                                       {&turned, &lTurned}})
            area->SetHitTestListener(listener);
    }

    Journal journal;
    Names names;
    Layer root;
    Area back{100, 100}, left{40, 40}, right{40, 40}, panel{50, 50}, under{20, 20}, icon{10, 10}, button{10, 10},
        turned{20, 10};
    JournalListener lBack{"back", journal, names}, lLeft{"left", journal, names}, lRight{"right", journal, names},
        lPanel{"panel", journal, names}, lUnder{"under", journal, names}, lButton{"button", journal, names},
        lTurned{"turned", journal, names};
};

/// Runs a press walk at (x, y) over the scene's root.
OBResultEnum Press(Scene& s, float x, float y, bool& handled)
{
    layer::OnMouseDown message;
    message.button = 1;
    return s.root.DispatchMouseDown({x, y, 0}, message, handled);
}

TEST(HitTestTest, TreesPointsAndReceivers)
{
    struct Case
    {
        const char* name;
        std::function<void(Scene&)> change;
        float x, y;
        OBResultEnum result;
        bool handled; // as the walk leaves it; it starts as the opposite unless result is an error
        Journal expected;
    };
    const Case cases[] = {
        {"overlap: the later sibling", [](Scene&) {}, 35, 20, OB_OK, true, {"right down 1 (5.0,10.0) hit right"}},
        {"the later sibling invisible",
         [](Scene& s) { s.right.SetVisible(false); },
         35,
         20,
         OB_OK,
         true,
         {"left down 1 (25.0,10.0) hit left"}},
        {"the later sibling not hit-testable",
         [](Scene& s) { s.right.SetHitTestable(false); },
         35,
         20,
         OB_OK,
         true,
         {"left down 1 (25.0,10.0) hit left"}},
        {"left and top edges are inside", [](Scene&) {}, 30, 10, OB_OK, true, {"right down 1 (0.0,0.0) hit right"}},
        {"the right edge is outside", [](Scene&) {}, 70, 20, OB_OK, true, {"back down 1 (70.0,20.0) hit back"}},
        {"the bottom edge is outside", [](Scene&) {}, 35, 50, OB_OK, true, {"back down 1 (35.0,50.0) hit back"}},
        {"nothing under the point", [](Scene&) {}, 150, 20, OB_OK, false, {}},
        {"a child without a listener: the parent's listener receives",
         [](Scene&) {},
         207,
         7,
         OB_OK,
         true,
         {"panel down 1 (7.0,7.0) hit icon via panel"}},
        {"fall-through to the sibling below",
         [](Scene& s) { s.lRight.Answer(OB_OK, layer::HIT_TEST_PASS); },
         35,
         20,
         OB_OK,
         true,
         {"right down 1 (5.0,10.0) hit right", "left down 1 (25.0,10.0) hit left"}},
        {"fall-through from a child without a listener to the sibling below",
         [](Scene& s) { s.lPanel.Answer(OB_OK, layer::HIT_TEST_PASS); },
         207,
         7,
         OB_OK,
         true,
         {"panel down 1 (7.0,7.0) hit icon via panel", "under down 1 (7.0,7.0) hit under"}},
        {"fall-through to the parent's own test",
         [](Scene& s) { s.lButton.Answer(OB_OK, layer::HIT_TEST_PASS); },
         222,
         7,
         OB_OK,
         true,
         {"button down 1 (2.0,2.0) hit button", "panel down 1 (22.0,7.0) hit panel"}},
        {"fall-through everywhere: not handled",
         [](Scene& s) { s.lRight.Answer(OB_OK, 1), s.lLeft.Answer(OB_OK, 1), s.lBack.Answer(OB_OK, 1); },
         35,
         20,
         OB_OK,
         false,
         {"right down 1 (5.0,10.0) hit right", "left down 1 (25.0,10.0) hit left", "back down 1 (35.0,20.0) hit back"}},
        {"redirect: the receiver skips the children below and tests itself",
         [](Scene& s) { s.lPanel.Answer(OB_OK, layer::HIT_TEST_REDIRECT); },
         207,
         7,
         OB_OK,
         true,
         {"panel down 1 (7.0,7.0) hit icon via panel", "panel down 1 (7.0,7.0) hit panel"}},
        {"redirect answered again unwinds to the top: not handled",
         [](Scene& s) { s.lPanel.Answer(OB_OK, 2), s.lPanel.Answer(OB_OK, 2); },
         207,
         7,
         OB_OK,
         false,
         {"panel down 1 (7.0,7.0) hit icon via panel", "panel down 1 (7.0,7.0) hit panel"}},
        {"redirect by the hit layer itself unwinds to the top",
         [](Scene& s) { s.lRight.Answer(OB_OK, layer::HIT_TEST_REDIRECT); },
         35,
         20,
         OB_OK,
         false,
         {"right down 1 (5.0,10.0) hit right"}},
        {"an error aborts the walk",
         [](Scene& s) { s.lRight.Answer(kError, layer::HIT_TEST_PASS); },
         35,
         20,
         kError,
         false,
         {"right down 1 (5.0,10.0) hit right"}},
        {"rotated and scaled", [](Scene&) {}, 290, 30, OB_OK, true, {"turned down 1 (15.0,5.0) hit turned"}},
        {"outside the turned box", [](Scene&) {}, 305, 5, OB_OK, false, {}},
        {"moved after an earlier walk",
         [](Scene& s)
         {
             bool handled = false;
             Press(s, 35, 20, handled);
             s.journal.clear();
             s.right.SetX(500);
         },
         35,
         20,
         OB_OK,
         true,
         {"left down 1 (25.0,10.0) hit left"}},
        {"a layer that is not 2D is skipped with its subtree",
         [](Scene& s) {
             s.right.SetRotationAngles({0.5f, 0, 0}), s.left.SetVisible(false);
         },
         35,
         20,
         OB_OK,
         true,
         {"back down 1 (35.0,20.0) hit back"}},
        {"a parent that is not hit-testable hides its children",
         [](Scene& s) { s.panel.SetHitTestable(false); },
         222,
         7,
         OB_OK,
         false,
         {}},
        {"no listener anywhere: never consumed",
         [](Scene& s)
         {
             for (Layer* l : {&s.back, &s.left, &s.right, &s.panel, &s.under, &s.button, &s.turned})
                 l->SetHitTestListener(nullptr);
         },
         35,
         20,
         OB_OK,
         false,
         {}},
        {"a listener asking for bubbles gets the bubbled form after its descendant",
         [](Scene& s) { s.lPanel.SetBubbleFlags(HitTestListener::BUBBLE_MOUSE_DOWN); },
         222,
         7,
         OB_OK,
         true,
         {"button down 1 (2.0,2.0) hit button", "panel down bubbled 1 (22.0,7.0) hit button via panel handled"}},
        {"bubble flags of another family are ignored",
         [](Scene& s) { s.lPanel.SetBubbleFlags(HitTestListener::BUBBLE_MOUSE_UP); },
         222,
         7,
         OB_OK,
         true,
         {"button down 1 (2.0,2.0) hit button"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Scene scene;
        c.change(scene);
        const bool start = c.result == OB_OK ? !c.handled : c.handled;
        bool handled = start;
        EXPECT_EQ(Press(scene, c.x, c.y, handled), c.result);
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(scene.journal, c.expected);
    }
}

TEST(HitTestTest, EveryFamilyWalksTheSameWayWithItsOwnValue)
{
    using Walk = std::function<OBResultEnum(Layer&, const Vector3&, bool&)>;
    struct Case
    {
        const char* name;
        Walk walk;
        std::string expected;
    };
    const Case cases[] = {
        {"press", [](Layer& r, const Vector3& p, bool& h) { return r.DispatchMouseDown(p, layer::OnMouseDown{3}, h); },
         "right down 3 (5.0,10.0) hit right"},
        {"release", [](Layer& r, const Vector3& p, bool& h) { return r.DispatchMouseUp(p, layer::OnMouseUp{1}, h); },
         "right up 1 (5.0,10.0) hit right"},
        {"move", [](Layer& r, const Vector3& p, bool& h) { return r.DispatchMouseMove(p, layer::OnMouseMove{}, h); },
         "right move (5.0,10.0) hit right"},
        {"drag", [](Layer& r, const Vector3& p, bool& h) { return r.DispatchMouseDrag(p, layer::OnMouseDrag{}, h); },
         "right drag (5.0,10.0) hit right"},
        {"wheel, zero-extended",
         [](Layer& r, const Vector3& p, bool& h) { return r.DispatchMouseWheel(p, layer::OnMouseWheel{65416}, h); },
         "right wheel 65416 (5.0,10.0) hit right"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Scene scene;
        bool handled = false;
        EXPECT_EQ(c.walk(scene.root, {35, 20, 0}, handled), OB_OK);
        EXPECT_TRUE(handled);
        EXPECT_EQ(scene.journal, Journal{c.expected});
    }
}

TEST(HitTestTest, TheListenerHoldsTheDeliveryAndTheDefaultsConsume)
{
    Scene scene;
    HitTestListener plain; // every default answers OB_OK and leaves the preset code 0
    scene.right.SetHitTestListener(&plain);
    bool handled = false;
    ASSERT_EQ(Press(scene, 35, 20, handled), OB_OK);
    EXPECT_TRUE(handled);
    EXPECT_EQ(plain.GetHitLayer(), &scene.right);
    EXPECT_EQ(plain.GetReceivingLayer(), &scene.right);
    EXPECT_EQ(plain.GetLocalPoint().x, 5.0f);
    EXPECT_EQ(plain.GetResultCode(), layer::HIT_TEST_CONSUMED);
    EXPECT_TRUE(scene.journal.empty());
}

} // namespace
