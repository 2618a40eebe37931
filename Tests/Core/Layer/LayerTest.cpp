#include "Core/Layer/Layer.h"
#include "Core/Base/Delegate.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{

using layer::Layer;
using math::BoundingBox;
using math::Vector3;
using Journal = std::vector<std::string>;

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2.0f;

/// A box from (x0, y0, 0) to (x1, y1, 0).
BoundingBox Box(float x0, float y0, float x1, float y1)
{
    BoundingBox box;
    box.Extend({x0, y0, 0.0f});
    box.Extend({x1, y1, 0.0f});
    return box;
}

/// A layer that writes "<name>" to a journal when it draws itself and answers drawResult; with a
/// content box it has content, which it counts recomputing; it counts its destruction.
class Probe : public Layer
{
public:
    explicit Probe(std::string name, Journal* journal = nullptr) : mName(std::move(name)), mJournal(journal) {}
    ~Probe() override { ++destroyed; }

    /// Gives the layer content with this box (recomputed at the next bounds update).
    void SetContent(const BoundingBox& box)
    {
        mBox = box;
        SetHasContent(true);
        InvalidateContent();
    }

    OBResultEnum DrawSelf(render::Graphics* /*graphics*/) override
    {
        if (mJournal != nullptr)
            mJournal->push_back(mName);
        return drawResult;
    }

    void CalcContentBounds() override
    {
        ++contentCalcs;
        ContentBox() = mBox;
    }

    static inline int destroyed = 0;
    OBResultEnum drawResult = OB_OK;
    int contentCalcs = 0;

private:
    std::string mName;
    Journal* mJournal;
    BoundingBox mBox;
};

/// A draw hook that writes its line to a journal and answers result.
class JournalHook : public base::Delegate2<render::Graphics*, Layer*, OBResultEnum>
{
public:
    JournalHook(Journal& journal, std::string line, OBResultEnum result)
        : mJournal(journal), mLine(std::move(line)), mResult(result)
    {
    }
    const void* GetObject() const override { return this; }
    base::MethodId GetMethod() const override { return {}; }
    OBResultEnum Invoke(render::Graphics* /*graphics*/, Layer* /*layer*/) const override
    {
        mJournal.push_back(mLine);
        return mResult;
    }

private:
    Journal& mJournal;
    std::string mLine;
    OBResultEnum mResult;
};

layer::DrawHook Hook(Journal& journal, const std::string& line, OBResultEnum result = OB_OK)
{
    return layer::DrawHook(new JournalHook(journal, line, result));
}

/// Where layer's transform takes a local point.
Vector3 ToRoot(const Layer& layer, const Vector3& local)
{
    Vector3 out;
    layer.GetTransform().TransformPoint(local, out);
    return out;
}

void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

void ExpectBox(const BoundingBox& actual, const BoundingBox& expected)
{
    ExpectNear(actual.min, expected.min);
    ExpectNear(actual.max, expected.max);
}

// ---- tree ------------------------------------------------------------------------------------

TEST(LayerTreeTest, AddInsertAndRemoveKeepTheOrderAndTheParents)
{
    // Each step runs on the layers a, b, c, d and two parents p and q; the result is p's and
    // q's children afterwards.
    struct Layers
    {
        Probe p{"p"}, q{"q"}, a{"a"}, b{"b"}, c{"c"}, d{"d"};
    };
    struct Case
    {
        const char* name;
        std::function<void(Layers&)> steps;
        std::vector<const Layer*> (*expected)(Layers&);
    };
    using List = std::vector<const Layer*>;
    const Case cases[] = {
        {"appended in order", [](Layers& l) { l.p.AddChild(&l.a), l.p.AddChild(&l.b), l.p.AddChild(&l.c); },
         [](Layers& l) {
             return List{&l.a, &l.b, &l.c};
         }},
        {"inserted at the bottom", [](Layers& l) { l.p.AddChild(&l.a), l.p.AddChild(&l.b), l.p.InsertChild(&l.c, 0); },
         [](Layers& l) {
             return List{&l.c, &l.a, &l.b};
         }},
        {"inserted in the middle", [](Layers& l) { l.p.AddChild(&l.a), l.p.AddChild(&l.b), l.p.InsertChild(&l.c, 1); },
         [](Layers& l) {
             return List{&l.a, &l.c, &l.b};
         }},
        {"inserted at the count appends", [](Layers& l) { l.p.AddChild(&l.a), l.p.InsertChild(&l.b, 1); },
         [](Layers& l) {
             return List{&l.a, &l.b};
         }},
        {"inserted beyond the count goes on top", [](Layers& l) { l.p.AddChild(&l.a), l.p.InsertChild(&l.b, 7); },
         [](Layers& l) {
             return List{&l.a, &l.b};
         }},
        {"re-added child moves on top", [](Layers& l) { l.p.AddChild(&l.a), l.p.AddChild(&l.b), l.p.AddChild(&l.a); },
         [](Layers& l) {
             return List{&l.b, &l.a};
         }},
        {"removed from the middle keeps the others' order",
         [](Layers& l) { l.p.AddChild(&l.a), l.p.AddChild(&l.b), l.p.AddChild(&l.c), l.p.RemoveChild(&l.b); },
         [](Layers& l) {
             return List{&l.a, &l.c};
         }},
        {"removing a stranger changes nothing",
         [](Layers& l) { l.p.AddChild(&l.a), l.q.AddChild(&l.b), l.p.RemoveChild(&l.b); },
         [](Layers& l) { return List{&l.a}; }},
        {"taken from another parent",
         [](Layers& l) { l.q.AddChild(&l.a), l.q.AddChild(&l.b), l.p.InsertChild(&l.a, 0); },
         [](Layers& l) { return List{&l.a}; }},
        {"removed from its parent",
         [](Layers& l) { l.p.AddChild(&l.a), l.p.AddChild(&l.b), Layer::RemoveFromParent(&l.a); },
         [](Layers& l) { return List{&l.b}; }},
        {"itself or an ancestor refused",
         [](Layers& l) { l.p.AddChild(&l.a), l.a.AddChild(&l.b), l.b.AddChild(&l.p), l.p.AddChild(&l.p); },
         [](Layers& l) { return List{&l.a}; }},
        {"a destroyed child leaves its parent",
         [](Layers& l)
         {
             l.p.AddChild(&l.a);
             auto* doomed = new Probe("doomed");
             l.p.AddChild(doomed);
             l.p.AddChild(&l.b);
             delete doomed;
         },
         [](Layers& l) {
             return List{&l.a, &l.b};
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        Layers layers;
        c.steps(layers);
        const List expected = c.expected(layers);
        EXPECT_EQ(List(layers.p.ChildrenBegin(), layers.p.ChildrenEnd()), expected);
        for (const Layer* child : expected)
            EXPECT_EQ(child->GetParent(), &layers.p);
        for (const Layer* child : layers.q.GetChildren())
            EXPECT_EQ(child->GetParent(), &layers.q);
        for (const Layer* layer : {&layers.a, &layers.b, &layers.c, &layers.d})
        {
            const bool listed = std::find(expected.begin(), expected.end(), layer) != expected.end();
            EXPECT_EQ(layer->GetParent() == &layers.p, listed);
        }
        Layer::RemoveFromParent(nullptr); // a null layer is ignored
    }
}

TEST(LayerTreeTest, RefusedChildrenAreLogged)
{
    test::LogCapture log;
    Probe p("p");
    Probe a("a");
    p.AddChild(&a);
    a.AddChild(&p);
    p.AddChild(nullptr);
    EXPECT_EQ(p.GetParent(), nullptr);
    EXPECT_TRUE(log.Mentions(L"ancestors"));
    EXPECT_TRUE(log.Mentions(L"null child"));
}

TEST(LayerTreeTest, ADestroyedParentLeavesItsChildrenDetachedAndAlive)
{
    auto parent = std::make_unique<Probe>("parent");
    Probe grandparent("grandparent");
    Probe child("child");
    grandparent.AddChild(parent.get());
    parent->AddChild(&child);
    parent.reset();
    EXPECT_TRUE(grandparent.GetChildren().empty());
    EXPECT_EQ(child.GetParent(), nullptr);
}

TEST(LayerTreeTest, DeleteChildrenDeletesTheWholeSubtreeOrOnlyTheChildren)
{
    // root > a > grandchild, root > b: recursive deletes all three; otherwise a and b go and the
    // grandchild is left detached.
    for (const bool recursive : {true, false})
    {
        SCOPED_TRACE(recursive ? "recursive" : "children only");
        Probe::destroyed = 0;
        Probe root("root");
        auto* a = new Probe("a");
        auto* grandchild = new Probe("grandchild");
        root.AddChild(a);
        root.AddChild(new Probe("b"));
        a->AddChild(grandchild);
        root.DeleteChildren(recursive);
        EXPECT_TRUE(root.GetChildren().empty());
        EXPECT_EQ(Probe::destroyed, recursive ? 3 : 2);
        if (recursive)
            continue;
        EXPECT_EQ(grandchild->GetParent(), nullptr);
        delete grandchild;
    }
}

// ---- transforms and alpha --------------------------------------------------------------------

TEST(LayerTransformTest, TreesMapLocalPointsToTheRootAfterADraw)
{
    // A tree root > mid > leaf; each case places the layers (before or after the tree is put
    // together) and names where the leaf's local point (1, 2, 0) lands after root.Draw.
    struct Tree
    {
        Probe root{"root"}, mid{"mid"}, leaf{"leaf"};
        void Join()
        {
            root.AddChild(&mid);
            mid.AddChild(&leaf);
        }
    };
    struct Case
    {
        const char* name;
        std::function<void(Tree&)> build;
        Vector3 expected;
    };
    const Case cases[] = {
        {"nothing placed: identity", [](Tree& t) { t.Join(); }, {1, 2, 0}},
        {"leaf placed",
         [](Tree& t) {
             t.Join(), t.leaf.SetPosition({10, 20, 0});
         },
         {11, 22, 0}},
        {"integer setters", [](Tree& t) { t.Join(), t.leaf.SetXInt(-3), t.leaf.SetYInt(4); }, {-2, 6, 0}},
        {"free setters",
         [](Tree& t) { t.Join(), layer::SetLayerX(t.leaf, 5.5f), layer::SetLayerY(t.leaf, 7u); },
         {6.5f, 9, 0}},
        {"parents add up", [](Tree& t) { t.Join(), t.root.SetX(100), t.mid.SetY(50), t.leaf.SetX(1); }, {102, 52, 0}},
        {"children added to a placed parent follow it",
         [](Tree& t) {
             t.root.SetPosition({100, 200, 0}), t.Join();
         },
         {101, 202, 0}},
        {"a parent placed after the children were added",
         [](Tree& t) {
             t.Join(), t.mid.SetPosition({100, 200, 0});
         },
         {101, 202, 0}},
        {"scaled parent scales the child's position",
         [](Tree& t) {
             t.Join(), t.mid.SetScale({2, 3, 1}), t.leaf.SetX(5);
         },
         {12, 6, 0}},
        {"scale x alone", [](Tree& t) { t.Join(), t.leaf.SetScaleX(4), t.leaf.SetX(1); }, {5, 2, 0}},
        {"rotated parent turns the child",
         [](Tree& t) { t.Join(), t.mid.SetRotation(kQuarterTurn), t.leaf.SetX(10); },
         {-2, 11, 0}},
        {"scale, then rotation, then position",
         [](Tree& t) {
             t.Join(), t.leaf.SetScale({2, 2, 1}), t.leaf.SetRotation(kQuarterTurn), t.leaf.SetX(10);
         },
         {6, 2, 0}},
        {"rotation about x in 3D",
         [](Tree& t) {
             t.Join(), t.leaf.SetRotationAngles({kQuarterTurn, 0, 0});
         },
         {1, 0, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        Tree tree;
        c.build(tree);
        ASSERT_EQ(tree.root.Draw(nullptr), OB_OK);
        ExpectNear(ToRoot(tree.leaf, {1, 2, 0}), c.expected);
    }
}

TEST(LayerTransformTest, AnUnplacedLayerKeepsTheIdentityUntilPlacedOrItsParentRebuilds)
{
    Probe root("root");
    Probe child("child");
    root.AddChild(&child);
    root.Draw(nullptr);
    EXPECT_FALSE(root.IsTransformActive());
    EXPECT_FALSE(child.IsTransformActive());

    root.SetX(0.0f); // the stored value: no change, nothing marked
    EXPECT_FALSE(root.IsTransformActive());
    root.SetX(5.0f);
    root.Draw(nullptr);
    EXPECT_TRUE(child.IsTransformActive()); // rebuilt from its moved parent
    ExpectNear(ToRoot(child, {0, 0, 0}), {5, 0, 0});

    root.SetX(8.0f); // the child follows at every draw from now on
    root.Draw(nullptr);
    ExpectNear(ToRoot(child, {0, 0, 0}), {8, 0, 0});
}

TEST(LayerTransformTest, UpdateOperationsReachTheirPartOfTheTree)
{
    // root > mid > leaf, all placed at x = 1; each update names the layers whose origin moved.
    struct Case
    {
        const char* name;
        void (*update)(Layer& mid);
        bool rootMoved, midMoved, leafMoved;
    };
    const Case cases[] = {
        {"UpdateTransform", [](Layer& mid) { mid.UpdateTransform(); }, false, true, false},
        {"UpdateTransformFromRoot", [](Layer& mid) { mid.UpdateTransformFromRoot(); }, true, true, false},
        {"UpdateTransformTree", [](Layer& mid) { mid.UpdateTransformTree(); }, false, true, true},
        {"UpdateTransforms (false)", [](Layer& mid) { mid.UpdateTransforms(false); }, true, true, false},
        {"UpdateTransforms (true)", [](Layer& mid) { mid.UpdateTransforms(true); }, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Probe root("root"), mid("mid"), leaf("leaf");
        root.AddChild(&mid);
        mid.AddChild(&leaf);
        for (Layer* l : {&root, &mid, &leaf})
            l->SetX(1);
        c.update(mid);
        EXPECT_EQ(ToRoot(root, {}).x != 0.0f, c.rootMoved);
        EXPECT_EQ(ToRoot(mid, {}).x != 0.0f, c.midMoved);
        EXPECT_EQ(ToRoot(leaf, {}).x != 0.0f, c.leafMoved);
    }
}

TEST(LayerAlphaTest, FinalAlphaFollowsTheInheritingAncestors)
{
    struct Case
    {
        const char* name;
        float grandparent, parent, child;
        bool parentInherits, childInherits;
        float expected;
    };
    const Case cases[] = {
        {"all opaque", 1, 1, 1, true, true, 1},
        {"parent and child halves", 1, 0.5f, 0.5f, true, true, 0.25f},
        {"faded grandparent reaches the child", 0.5f, 1, 1, true, true, 0.5f},
        {"a non-inheriting child ignores the grandparent", 0.5f, 1, 1, true, false, 1},
        {"a non-inheriting child keeps the parent's own alpha", 0.5f, 0.4f, 0.5f, true, false, 0.2f},
        {"two non-inheriting layers reach the grandparent's own alpha", 0.5f, 0.4f, 0.5f, false, false, 0.25f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Probe grandparent("g"), parent("p"), child("c");
        grandparent.AddChild(&parent);
        parent.AddChild(&child);
        grandparent.SetAlpha(c.grandparent);
        parent.SetAlpha(c.parent);
        child.SetAlpha(c.child);
        parent.SetInheritAlpha(c.parentInherits);
        child.SetInheritAlpha(c.childInherits);
        grandparent.Draw(nullptr);
        EXPECT_FLOAT_EQ(child.GetFinalAlpha(), c.expected);

        // The explicit updates agree with the draw walk.
        child.SetAlpha(1.0f);
        child.UpdateAlphas(false);
        const float unfaded = child.GetFinalAlpha();
        grandparent.UpdateAlphas(true);
        EXPECT_FLOAT_EQ(child.GetFinalAlpha(), unfaded);
    }
}

// ---- draw walk -------------------------------------------------------------------------------

TEST(LayerDrawTest, TheWalkRunsHooksAndChildrenInOrderAndStopsAtTheFirstError)
{
    // root (hooks) > a (hooks) > a1, a2; root > b.
    struct Tree
    {
        explicit Tree(Journal& j) : root("root", &j), a("a", &j), a1("a1", &j), a2("a2", &j), b("b", &j)
        {
            root.AddChild(&a);
            root.AddChild(&b);
            a.AddChild(&a1);
            a.AddChild(&a2);
            root.SetPreDrawHook(Hook(j, "root pre"));
            root.SetPostDrawHook(Hook(j, "root post"));
            a.SetPreDrawHook(Hook(j, "a pre"));
            a.SetPostDrawHook(Hook(j, "a post"));
        }
        Probe root, a, a1, a2, b;
    };
    struct Case
    {
        const char* name;
        std::function<void(Tree&, Journal&)> change;
        OBResultEnum result;
        Journal expected;
    };
    const OBResultEnum fail = OB_FAIL;
    const Case cases[] = {
        {"everything",
         [](Tree&, Journal&) {},
         OB_OK,
         {"root pre", "root", "a pre", "a", "a1", "a2", "a post", "b", "root post"}},
        {"invisible subtree: no hooks either",
         [](Tree& t, Journal&) { t.a.SetVisible(false); },
         OB_OK,
         {"root pre", "root", "b", "root post"}},
        {"invisible root", [](Tree& t, Journal&) { t.root.SetVisible(false); }, OB_OK, {}},
        {"failing pre-draw hook stops the layer",
         [fail](Tree& t, Journal& j) { t.a.SetPreDrawHook(Hook(j, "a pre fails", fail)); },
         fail,
         {"root pre", "root", "a pre fails"}},
        {"failing own draw stops the children and the post hook",
         [fail](Tree& t, Journal&) { t.a.drawResult = fail; },
         fail,
         {"root pre", "root", "a pre", "a"}},
        {"failing child stops its later siblings",
         [fail](Tree& t, Journal&) { t.a1.drawResult = fail; },
         fail,
         {"root pre", "root", "a pre", "a", "a1"}},
        {"the post hook's result is the layer's",
         [fail](Tree& t, Journal& j) { t.root.SetPostDrawHook(Hook(j, "root post fails", fail)); },
         fail,
         {"root pre", "root", "a pre", "a", "a1", "a2", "a post", "b", "root post fails"}},
        {"empty handles remove the hooks",
         [](Tree& t, Journal&) { t.a.SetPreDrawHook({}), t.a.SetPostDrawHook({}); },
         OB_OK,
         {"root pre", "root", "a", "a1", "a2", "b", "root post"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Journal journal;
        Tree tree(journal);
        c.change(tree, journal);
        EXPECT_EQ(tree.root.Draw(nullptr), c.result);
        EXPECT_EQ(journal, c.expected);
    }
}

// ---- bounds ----------------------------------------------------------------------------------

TEST(LayerBoundsTest, AnUnchangedTreeKeepsItsBoxesAndAMovedLeafUpdatesItsAncestors)
{
    // root > a (content 0..10 at (5, 5)); root > b > leaf (content 0..4 at (20, 0)).
    Probe root("root"), a("a"), b("b"), leaf("leaf");
    root.AddChild(&a);
    root.AddChild(&b);
    b.AddChild(&leaf);
    a.SetContent(Box(0, 0, 10, 10));
    a.SetPosition({5, 5, 0});
    leaf.SetContent(Box(0, 0, 4, 4));
    leaf.SetX(20);

    EXPECT_TRUE(root.UpdateBounds());
    ExpectBox(root.GetSubtreeBox(), Box(5, 0, 24, 15));
    ExpectBox(a.GetParentBox(), Box(5, 5, 15, 15));

    EXPECT_FALSE(root.UpdateBounds());
    EXPECT_EQ(a.contentCalcs, 1);
    EXPECT_EQ(leaf.contentCalcs, 1);

    leaf.SetX(30);
    EXPECT_TRUE(root.UpdateBounds());
    ExpectBox(b.GetParentBox(), Box(30, 0, 34, 4));
    ExpectBox(root.GetSubtreeBox(), Box(5, 0, 34, 15));
    EXPECT_EQ(a.contentCalcs, 1);

    leaf.InvalidateContent(); // recomputed even though nothing moved
    leaf.SetContent(Box(0, 0, 40, 4));
    EXPECT_TRUE(root.UpdateBounds());
    EXPECT_EQ(leaf.contentCalcs, 2);
    ExpectBox(root.GetSubtreeBox(), Box(5, 0, 70, 15));
}

TEST(LayerBoundsTest, ChildrenThatComeAndGoChangeTheParentsBox)
{
    Probe left("left"), right("right"), mover("mover");
    mover.SetContent(Box(0, 0, 10, 10));
    left.AddChild(&mover);
    left.UpdateBounds();
    right.UpdateBounds();
    ExpectBox(left.GetSubtreeBox(), Box(0, 0, 10, 10));

    right.AddChild(&mover); // its boxes are valid already
    EXPECT_TRUE(left.UpdateBounds());
    EXPECT_TRUE(right.UpdateBounds());
    ExpectBox(right.GetSubtreeBox(), Box(0, 0, 10, 10));
    EXPECT_GT(left.GetSubtreeBox().min.x, left.GetSubtreeBox().max.x); // empty again
}

TEST(LayerBoundsTest, PlacementMapsTheBoxIntoTheParentsSpace)
{
    // A layer with content (0, 0)-(10, 4), placed as each case says.
    struct Case
    {
        const char* name;
        void (*place)(Layer&);
        BoundingBox expected;
    };
    const Case cases[] = {
        {"unplaced", [](Layer&) {}, Box(0, 0, 10, 4)},
        {"moved",
         [](Layer& l) {
             l.SetPosition({3, -2, 0});
         },
         Box(3, -2, 13, 2)},
        {"scaled",
         [](Layer& l) {
             l.SetScale({2, 0.5f, 1});
         },
         Box(0, 0, 20, 2)},
        {"mirrored",
         [](Layer& l) {
             l.SetScale({-1, 1, 1});
         },
         Box(-10, 0, 0, 4)},
        {"a quarter turn", [](Layer& l) { l.SetRotation(kQuarterTurn); }, Box(-4, 0, 0, 10)},
        {"0.0001 counts as no turn", [](Layer& l) { l.SetRotation(0.0001f); }, Box(0, 0, 10, 4)},
        {"0.0003 turns the corners", [](Layer& l) { l.SetRotation(0.0003f); },
         Box(-4 * std::sin(0.0003f), 0, 10 * std::cos(0.0003f), 4 * std::cos(0.0003f) + 10 * std::sin(0.0003f))},
        {"scaled, turned and moved",
         [](Layer& l) {
             l.SetScale({2, 2, 1}), l.SetRotation(kQuarterTurn), l.SetPosition({100, 0, 0});
         },
         Box(92, 0, 100, 20)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Probe probe("probe");
        probe.SetContent(Box(0, 0, 10, 4));
        c.place(probe);
        probe.UpdateBounds();
        ExpectBox(probe.GetParentBox(), c.expected);
    }
}

TEST(LayerBoundsTest, ARotationAboutXTurnsAllEightCorners)
{
    Probe probe("probe");
    probe.SetContent(Box(0, 0, 10, 4));
    probe.SetRotationAngles({kQuarterTurn, 0, 0});
    EXPECT_FALSE(probe.Is2D());
    probe.UpdateBounds();
    BoundingBox expected;
    expected.Extend({0, 0, 0});
    expected.Extend({10, 0, 4});
    ExpectBox(probe.GetParentBox(), expected);
}

TEST(LayerBoundsTest, ALayerWithoutContentOrChildrenKeepsAnEmptyBox)
{
    Probe empty("empty");
    empty.SetPosition({5, 5, 0});
    EXPECT_TRUE(empty.UpdateBounds());
    EXPECT_GT(empty.GetParentBox().min.x, empty.GetParentBox().max.x);
}

// ---- coordinates -----------------------------------------------------------------------------

TEST(LayerCoordinatesTest, ToLocalUndoesPositionRotationAndScale)
{
    struct Case
    {
        const char* name;
        void (*place)(Layer&);
        Vector3 in, expected;
    };
    const Case cases[] = {
        {"unplaced", [](Layer&) {}, {3, 4, 0}, {3, 4, 0}},
        {"moved",
         [](Layer& l) {
             l.SetPosition({10, 20, 0});
         },
         {13, 24, 0},
         {3, 4, 0}},
        {"turned a quarter", [](Layer& l) { l.SetRotation(kQuarterTurn); }, {-4, 3, 0}, {3, 4, 0}},
        {"0.0001 is no turn", [](Layer& l) { l.SetRotation(0.0001f); }, {3, 4, 0}, {3, 4, 0}},
        {"scaled",
         [](Layer& l) {
             l.SetScale({2, 4, 1});
         },
         {6, 16, 0},
         {3, 4, 0}},
        {"zero scale leaves the axis",
         [](Layer& l) {
             l.SetScale({0, 1, 1});
         },
         {6, 4, 0},
         {6, 4, 0}},
        {"all three",
         [](Layer& l) {
             l.SetScale({2, 2, 1}), l.SetRotation(kQuarterTurn), l.SetX(100);
         },
         {92, 6, 0},
         {3, 4, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Probe probe("probe");
        c.place(probe);
        Vector3 out;
        probe.ToLocal(c.in, out);
        ExpectNear(out, c.expected);
    }
}

TEST(LayerCoordinatesTest, ScreenToLocalWalksDownFromTheRootAndSkipsLayersThatAreNot2D)
{
    Probe root("root"), mid("mid"), leaf("leaf");
    root.AddChild(&mid);
    mid.AddChild(&leaf);
    root.SetPosition({10, 0, 0});
    root.SetScale({2, 2, 1});
    leaf.SetPosition({5, 5, 0});
    Vector3 out;
    leaf.ScreenToLocal({30, 20, 0}, out);
    ExpectNear(out, {5, 5, 0});

    mid.SetRotationAngles({0, kQuarterTurn, 0}); // skipped: the point passes through unchanged
    mid.SetX(1000);
    leaf.ScreenToLocal({30, 20, 0}, out);
    ExpectNear(out, {5, 5, 0});
}

TEST(LayerCoordinatesTest, CompareDepthSortsByTheTransformedOriginsZ)
{
    Probe root("root"), near("near"), far("far");
    root.AddChild(&near);
    root.AddChild(&far);
    root.SetPosition({0, 0, -5});
    near.SetPosition({0, 0, -1});
    far.SetPosition({0, 0, 2});
    root.Draw(nullptr);
    EXPECT_TRUE(Layer::CompareDepth(&near, &far));
    EXPECT_FALSE(Layer::CompareDepth(&far, &near));
    EXPECT_FALSE(Layer::CompareDepth(&near, &near));
}

} // namespace
