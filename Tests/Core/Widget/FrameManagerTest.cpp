#include "Core/Widget/FrameManager.h"
#include "Core/Layer/Layer.h"
#include "Tests/Support/JournalFrame.h"
#include "Tests/Support/JournalWidget.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/PanelScene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

using test::Journal;
using test::JournalFrame;
using test::JournalWidget;
using widget::FrameManager;

constexpr OBResultEnum kError = OB_FAIL; // a listener's error

/// The names of the stacked frames, bottom first, separated by spaces.
std::string StackText(const FrameManager& manager)
{
    std::string text;
    for (const widget::FrameEntry& entry : manager.GetStack())
    {
        const auto* frame = dynamic_cast<const JournalFrame*>(entry.frame);
        text += (text.empty() ? "" : " ") + (frame != nullptr ? frame->Name() : std::string("?"));
    }
    return text;
}

/// A widget that counts its destruction.
class CountedWidget : public widget::Widget
{
public:
    explicit CountedWidget(int& deleted) : mDeleted(deleted) {}
    ~CountedWidget() override { ++mDeleted; }

private:
    int& mDeleted;
};

/// A journal frame that counts its destruction.
class CountedFrame : public JournalFrame
{
public:
    CountedFrame(std::string name, Journal& journal, int& deleted)
        : JournalFrame(std::move(name), journal), mDeleted(deleted)
    {
    }
    ~CountedFrame() override { ++mDeleted; }

private:
    int& mDeleted;
};

/// A journal and a frame manager; the frames of a test leave the manager as they are destroyed.
class FrameManagerTest : public testing::Test
{
protected:
    Journal mJournal;
    FrameManager mManager;
};

// ---------------------------------------------------------------------------------------------
// The stack

TEST_F(FrameManagerTest, FramesStackByModeInTheOrderTheyCome)
{
    std::map<std::string, std::unique_ptr<JournalFrame>> frames;
    for (const char* name : {"A", "B", "C", "T", "U", "M", "N"})
        frames[name] = std::make_unique<JournalFrame>(name, mJournal);

    // op: "normal X", "topmost X", "modal X", "remove X", each immediate or, with a "later "
    // prefix, deferred and applied by an update.
    const struct
    {
        const char* op;
        const char* stack;
    } steps[] = {
        {"normal A", "A"},
        {"topmost T", "A T"},
        {"normal B", "A B T"},
        {"modal M", "A B T M"},
        {"topmost U", "A B T U M"},
        {"normal C", "A B C T U M"},
        {"later modal N", "A B C T U M N"},
        {"later topmost X", "A B C T U X M N"},
        {"remove B", "A C T U X M N"},
        {"later remove M", "A C T U X N"},
        {"remove X", "A C T U N"},
        {"remove N", "A C T U"},
        {"normal B", "A C B T U"},
    };
    frames["X"] = std::make_unique<JournalFrame>("X", mJournal);
    for (const auto& step : steps)
    {
        std::istringstream words(step.op);
        std::string first, op, name;
        words >> first;
        const bool later = first == "later";
        if (later)
            words >> op;
        else
            op = first;
        words >> name;
        widget::Frame* frame = frames.at(name).get();
        OBResultEnum result = OB_FAIL;
        if (op == "normal" || op == "topmost")
            result = mManager.ShowFrame(frame, op == "topmost", false, later);
        else if (op == "modal")
            result = mManager.ShowModal(frame, later);
        else if (op == "remove")
            result = mManager.RemoveFrame(frame, false, later);
        EXPECT_EQ(result, OB_OK) << step.op;
        if (later)
        {
            EXPECT_EQ(mManager.Update(0.0f), OB_OK) << step.op;
        }
        EXPECT_EQ(StackText(mManager), step.stack) << step.op;
    }
    EXPECT_EQ(frames["N"]->GetFrameManager(), nullptr);
    EXPECT_EQ(frames["A"]->GetFrameManager(), &mManager);
}

TEST_F(FrameManagerTest, ShowingAndRemovingTellTheFramesTreeAndActivateWhenAsked)
{
    JournalFrame a("a", mJournal);
    JournalFrame m("m", mJournal);
    JournalWidget w("w", mJournal);
    a.AttachChild(&w);
    mJournal.clear();

    mManager.ShowFrame(&a, false, true, false);
    mManager.ShowModal(&m, false);
    EXPECT_EQ(mJournal, (Journal{"a.show", "w.show", "a.activate", "m.show", "a.deactivate", "m.activate"}));
    EXPECT_EQ(mManager.GetActiveFrame(), &m);
    mJournal.clear();
    mManager.RemoveFrame(&a, false, false);
    EXPECT_EQ(mJournal, (Journal{"a.hide", "w.hide"}));
    mManager.RemoveFrame(&m, false, false);
}

TEST_F(FrameManagerTest, AFrameIsShownOnceAndRemovingAFrameThatIsNotShownFails)
{
    JournalFrame a("a", mJournal);
    test::LogCapture log;
    EXPECT_EQ(mManager.ShowFrame(&a, false, false, false), OB_OK);
    EXPECT_EQ(mManager.ShowFrame(&a, true, false, false), OB_FAIL);
    EXPECT_EQ(mManager.ShowModal(&a, false), OB_FAIL);
    EXPECT_EQ(mManager.ShowFrame(nullptr, false, false, true), OB_FAIL);
    EXPECT_EQ(StackText(mManager), "a");
    EXPECT_TRUE(log.Mentions(L"shown already"));

    EXPECT_EQ(mManager.RemoveFrame(&a, false, false), OB_OK);
    EXPECT_EQ(mManager.RemoveFrame(&a, false, false), OB_FAIL);
    EXPECT_TRUE(log.Mentions(L"not shown"));
}

// ---------------------------------------------------------------------------------------------
// Deferred requests

TEST_F(FrameManagerTest, DeferredShowsWaitForTheUpdateAfterTheStackedFramesUpdated)
{
    JournalFrame a("a", mJournal);
    JournalFrame b("b", mJournal);
    JournalFrame c("c", mJournal);
    mManager.ShowFrame(&a, false, false, false);
    mManager.ShowFrame(&b, false, false, true);
    EXPECT_EQ(StackText(mManager), "a");
    // c is asked for while b is being shown: it waits for the next update.
    b.During("show", [&] { mManager.ShowFrame(&c, false, false, true); });
    mJournal.clear();

    ASSERT_EQ(mManager.Update(0.1f), OB_OK);
    EXPECT_EQ(mJournal, (Journal{"a.update", "b.show"}));
    EXPECT_EQ(StackText(mManager), "a b");

    mJournal.clear();
    ASSERT_EQ(mManager.Update(0.1f), OB_OK);
    EXPECT_EQ(mJournal, (Journal{"a.update", "b.update", "c.show"}));
    EXPECT_EQ(StackText(mManager), "a b c");
}

TEST_F(FrameManagerTest, AShowAskedForByAFramesUpdateTakesEffectInThatUpdateAfterTheFrames)
{
    JournalFrame a("a", mJournal);
    JournalFrame b("b", mJournal);
    JournalFrame d("d", mJournal);
    mManager.ShowFrame(&a, false, false, false);
    mManager.ShowFrame(&b, false, false, false);
    a.During("update", [&] { mManager.ShowModal(&d, true); });
    mJournal.clear();

    ASSERT_EQ(mManager.Update(0.1f), OB_OK);
    EXPECT_EQ(mJournal, (Journal{"a.update", "b.update", "d.show", "d.activate"}));
    EXPECT_EQ(StackText(mManager), "a b d");
}

TEST_F(FrameManagerTest, ShowsAreAppliedBeforeRemovals)
{
    auto* first = new JournalFrame("first", mJournal);
    JournalFrame second("second", mJournal);
    // A board replaced twice within one frame: both shows, then the removal of the first.
    mManager.ShowFrame(first, false, true, true);
    mManager.RemoveFrame(first, true, true);
    mManager.ShowFrame(&second, false, true, true);
    mJournal.clear();

    ASSERT_EQ(mManager.Update(0.0f), OB_OK);
    EXPECT_EQ(mJournal, (Journal{"first.show", "first.activate", "second.show", "first.deactivate", "second.activate",
                                 "first.hide"}));
    EXPECT_EQ(StackText(mManager), "second");
    EXPECT_EQ(mManager.GetActiveFrame(), &second);
}

TEST_F(FrameManagerTest, AFailingShowIsAppliedOnceAndTheRestOfTheQueueStillRuns)
{
    JournalFrame bad("bad", mJournal);
    JournalFrame good("good", mJournal);
    JournalFrame gone("gone", mJournal);
    mManager.ShowFrame(&gone, false, false, false);
    bad.Answer("show", kError);
    mManager.ShowFrame(&bad, false, false, true);
    mManager.ShowFrame(&good, true, false, true);
    mManager.RemoveFrame(&gone, false, true);
    mJournal.clear();

    EXPECT_EQ(mManager.Update(0.0f), kError);
    EXPECT_EQ(mJournal, (Journal{"gone.update", "bad.show", "good.show", "gone.hide"}));
    EXPECT_EQ(StackText(mManager), "bad good");

    mJournal.clear();
    EXPECT_EQ(mManager.Update(0.0f), OB_OK);
    EXPECT_EQ(mJournal, (Journal{"bad.update", "good.update"}));
    EXPECT_EQ(StackText(mManager), "bad good");
}

TEST_F(FrameManagerTest, DeferredDeletionsGoAtTheEndOfTheUpdate)
{
    int deleted = 0;
    mManager.DeleteLater(new CountedWidget(deleted));
    EXPECT_EQ(deleted, 0);
    mManager.Update(0.0f);
    EXPECT_EQ(deleted, 1);

    mManager.DeleteLater(new CountedWidget(deleted));
    {
        FrameManager other;
        other.DeleteLater(new CountedWidget(deleted));
    }
    EXPECT_EQ(deleted, 2); // the mManager's destructor deletes what is queued
}

// ---------------------------------------------------------------------------------------------
// Active and hover frames

TEST_F(FrameManagerTest, RemovingTheHoverOrActiveFrameClearsThemWithoutTellingTheFrame)
{
    JournalFrame f("f", mJournal);
    JournalWidget w("w", mJournal, 0, 0, 10, 10);
    f.AttachChild(&w);
    mManager.ShowFrame(&f, false, false, false);
    mManager.OnMouseDown({5, 5}, 1);
    mManager.OnMouseMove({5, 5});
    ASSERT_EQ(mManager.GetActiveFrame(), &f);
    ASSERT_EQ(mManager.GetHoverFrame(), &f);
    mJournal.clear();

    EXPECT_EQ(mManager.RemoveFrame(&f, false, false), OB_OK);
    EXPECT_EQ(mJournal, (Journal{"f.hide", "w.hide"})); // no deactivate, no hover change
    EXPECT_EQ(mManager.GetActiveFrame(), nullptr);
    EXPECT_EQ(mManager.GetHoverFrame(), nullptr);
}

TEST_F(FrameManagerTest, HoverMovesBetweenWidgetsAndFramesAndLeavesForEmptySpace)
{
    JournalFrame f("f", mJournal);
    JournalFrame g("g", mJournal);
    JournalWidget b1("b1", mJournal, 0, 0, 10, 10);
    JournalWidget b2("b2", mJournal, 0, 0, 10, 10);
    JournalWidget c("c", mJournal, 0, 0, 10, 10);
    b2.GetLayer()->SetX(20);
    c.GetLayer()->SetX(40);
    f.AttachChild(&b1);
    f.AttachChild(&b2);
    g.AttachChild(&c);
    mManager.ShowFrame(&f, false, false, false);
    mManager.ShowFrame(&g, false, false, false);
    mJournal.clear();

    const struct
    {
        float x;
        Journal expected;
    } moves[] = {
        {5, {"b1.over(1)", "f.childOver(1)", "b1.move(5,5)"}},
        {25, {"b1.over(0)", "b2.over(1)", "b2.move(5,5)"}},
        {45, {"b2.over(0)", "f.childOver(0)", "c.over(1)", "g.childOver(1)", "c.move(5,5)"}},
        {80, {"c.over(0)", "g.childOver(0)"}},
        {90, {}},
    };
    for (const auto& move : moves)
    {
        mJournal.clear();
        EXPECT_EQ(mManager.OnMouseMove({move.x, 5}), OB_OK);
        EXPECT_EQ(mJournal, move.expected) << move.x;
    }
    EXPECT_EQ(mManager.GetHoverFrame(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Routing

TEST_F(FrameManagerTest, NothingBelowAModalFrameSeesInput)
{
    JournalFrame board("board", mJournal, 0, 0, 200, 200);
    JournalFrame modal("modal", mJournal);
    JournalWidget ok("ok", mJournal, 0, 0, 10, 10);
    ok.GetLayer()->SetPosition({50, 50, 0});
    modal.AttachChild(&ok);
    mManager.ShowFrame(&board, false, true, false);
    mManager.ShowModal(&modal, false);
    mJournal.clear();

    const struct
    {
        const char* what;
        bool press;
        float x;
        Journal expected;
    } cases[] = {
        {"press outside the modal frame's layers", true, 5, {}},
        {"move outside the modal frame's layers", false, 5, {}},
        {"press on the modal frame's widget", true, 55, {"ok.press(5,5)"}},
    };
    for (const auto& c : cases)
    {
        mJournal.clear();
        EXPECT_EQ(c.press ? mManager.OnMouseDown({c.x, c.x}, 1) : mManager.OnMouseMove({c.x, c.x}), OB_OK);
        EXPECT_EQ(mJournal, c.expected) << c.what;
        EXPECT_EQ(mManager.GetActiveFrame(), &modal) << c.what;
        EXPECT_TRUE(modal.IsActive()) << c.what;
    }

    // Without the modal frame the board takes the press; a press outside everything then
    // deactivates it.
    mManager.RemoveFrame(&modal, false, false);
    mJournal.clear();
    mManager.OnMouseDown({5, 5}, 1);
    mManager.OnMouseDown({500, 500}, 1);
    EXPECT_EQ(mJournal, (Journal{"board.activate", "board.press(5,5)", "board.deactivate"}));
    EXPECT_EQ(mManager.GetActiveFrame(), nullptr);
}

TEST_F(FrameManagerTest, TheTopFrameThatTakesAnEventEndsTheWalk)
{
    JournalFrame low("low", mJournal, 0, 0, 100, 100);
    JournalFrame high("high", mJournal, 50, 0, 100, 100);
    mManager.ShowFrame(&low, false, false, false);
    mManager.ShowFrame(&high, false, false, false);
    mJournal.clear();
    mManager.OnMouseUp({60, 5}, 1);
    mManager.OnMouseUp({10, 5}, 1);
    mManager.OnDoubleClick({10, 5}, 1); // double clicks take the press walk
    EXPECT_EQ(mJournal, (Journal{"high.release(60,5)", "low.release(10,5)", "low.activate", "low.press(10,5)"}));

    mJournal.clear();
    high.Answer("release", kError);
    EXPECT_EQ(mManager.OnMouseUp({60, 5}, 1), kError);
}

TEST_F(FrameManagerTest, TouchesArriveAsTheLeftButtonAndDrags)
{
    JournalFrame board("board", mJournal, 0, 0, 100, 100);
    mManager.ShowFrame(&board, false, true, false);
    mJournal.clear();
    mManager.OnTouchDown({1, 10, 20});
    mManager.OnTouchMove({1, 11, 21});
    mManager.OnTouchUp({1, 12, 22});
    EXPECT_EQ(mJournal, (Journal{"board.press(10,20)", "board.over(1)", "board.drag(11,21)", "board.release(12,22)"}));
    EXPECT_EQ(test::PointText({mManager.GetMousePoint().x, mManager.GetMousePoint().y, 0}), "12,22");
}

TEST_F(FrameManagerTest, KeysGoToTheActiveFrame)
{
    JournalFrame a("a", mJournal);
    JournalFrame b("b", mJournal);
    EXPECT_EQ(mManager.OnKeyDown(13), OB_OK); // no active frame
    mManager.ShowFrame(&a, false, true, false);
    mManager.ShowFrame(&b, false, false, false);
    mJournal.clear();
    mManager.OnKeyDown(13);
    mManager.OnKeyUp(13);
    mManager.OnChar(u'x');
    EXPECT_EQ(mJournal, (Journal{"a.keyDown(13)", "a.keyUp(13)", "a.char(120)"}));
}

// ---------------------------------------------------------------------------------------------
// Capture

/// The panel at (100, 100): its button at (110, 110) and its knob at (150, 110) on the screen.
struct CaptureScene : test::PanelScene
{
    CaptureScene() : test::PanelScene(100, 100) {}
};

TEST_F(FrameManagerTest, TheCaptureTakesEveryEventInItsLayersParentSpaceAndReleaseResendsAMove)
{
    CaptureScene s;
    ASSERT_EQ(s.manager.OnMouseDown({155, 115}, 1), OB_OK);
    EXPECT_EQ(s.journal, (Journal{"f.activate", "k.press(5,5)"}));
    ASSERT_TRUE(s.k.IsCaptured());

    const struct
    {
        const char* what;
        bool drag;
        float x;
        Journal expected;
    } moves[] = {
        // Points arrive in the panel's space; moves are still hit-tested inside the knob.
        {"drag over the knob",
         true,
         158,
         {"k.captureDrag(58,15)", "k.over(1)", "p.childOver(1)", "f.childOver(1)", "k.drag(8,5)"}},
        {"drag over the button: only the knob hears it",
         true,
         115,
         {"k.captureDrag(15,15)", "k.over(0)", "p.childOver(0)", "f.childOver(0)"}},
        {"move far away", false, 300, {"k.captureMove(200,15)"}},
    };
    for (const auto& move : moves)
    {
        s.journal.clear();
        const math::Vector2 point(move.x, 115);
        EXPECT_EQ(move.drag ? s.manager.OnMouseDrag(point) : s.manager.OnMouseMove(point), OB_OK) << move.what;
        EXPECT_EQ(s.journal, move.expected) << move.what;
    }

    // Releasing over the button: the capture ends and the re-sent move hovers the button.
    s.journal.clear();
    ASSERT_EQ(s.manager.OnMouseUp({115, 115}, 1), OB_OK);
    EXPECT_EQ(s.journal,
              (Journal{"k.captureUp(15,15)", "b.over(1)", "p.childOver(1)", "f.childOver(1)", "b.move(5,5)"}));
    EXPECT_TRUE(s.manager.GetCapture().IsEmpty());
    EXPECT_FALSE(s.k.IsCaptured());
}

TEST_F(FrameManagerTest, WithoutInputThroughChildrenCapturedMovesAreNotHitTested)
{
    CaptureScene s;
    s.k.InputThroughChildren(false);
    s.manager.OnMouseDown({155, 115}, 1);
    s.journal.clear();
    s.manager.OnMouseDrag({156, 116});
    s.manager.OnMouseMove({157, 117});
    s.manager.OnMouseWheel({157, 117}, 120);
    s.manager.OnDoubleClick({157, 117}, 1);
    s.manager.OnMouseDown({157, 117}, 1);
    EXPECT_EQ(s.journal, (Journal{"k.captureDrag(56,16)", "k.captureMove(57,17)", "k.captureWheel(57,17)",
                                  "k.captureDouble(57,17)", "k.captureDown(57,17)"}));
}

TEST_F(FrameManagerTest, RemovingOrDestroyingTheCapturingFrameReleasesTheCaptureWithoutAMove)
{
    for (const char* how : {"remove", "remove and destroy", "delete", "remove all"})
    {
        // A fresh manager for each way.
        Journal seen;
        FrameManager fresh;
        auto* board = new JournalFrame("board", seen);
        JournalFrame under("under", seen, 0, 0, 500, 500);
        auto* knob = new JournalWidget("knob", seen, 0, 0, 20, 20);
        knob->CaptureOnPress(true);
        board->AttachChild(knob);
        fresh.ShowFrame(&under, false, false, false);
        fresh.ShowFrame(board, false, false, false);
        fresh.OnMouseDown({5, 5}, 1);
        ASSERT_FALSE(fresh.GetCapture().IsEmpty()) << how;
        seen.clear();

        const std::string h = how;
        if (h == "remove")
            fresh.RemoveFrame(board, false, false);
        else if (h == "remove and destroy")
            fresh.RemoveFrame(board, true, true), fresh.Update(0.0f);
        else if (h == "delete")
            delete board;
        else
            fresh.RemoveAllFrames(false, false);
        EXPECT_TRUE(fresh.GetCapture().IsEmpty()) << how;
        for (const std::string& line : seen)
        {
            EXPECT_TRUE(line.find("under.move") == std::string::npos) << how << ": " << line; // no re-sent move
        }

        // Later events go to the frames that are left, never to the removed knob.
        seen.clear();
        fresh.OnMouseUp({5, 5}, 1);
        if (h != "remove all")
        {
            EXPECT_EQ(seen, (Journal{"under.release(5,5)"})) << how;
        }
        delete knob; // a frame does not delete its children
        if (h == "remove" || h == "remove all")
            delete board;
        fresh.RemoveAllFrames(false, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Cursor, drawing and lifetime

TEST_F(FrameManagerTest, FramesDrawBottomToTopAndTheCursorLastAtTheMousePoint)
{
    JournalFrame a("a", mJournal);
    JournalFrame t("t", mJournal);
    JournalFrame b("b", mJournal);
    auto* cursor = new JournalWidget("cursor", mJournal);
    mManager.ShowFrame(&a, false, false, false);
    mManager.ShowFrame(&t, true, false, false);
    mManager.ShowFrame(&b, false, false, false);
    mManager.SetCursor(cursor, true);
    mManager.OnMouseMove({30, 40});
    EXPECT_EQ(test::PointText(cursor->GetLayer()->GetPosition()), "30,40");
    mJournal.clear();

    ASSERT_EQ(mManager.Draw(nullptr), OB_OK);
    EXPECT_EQ(mJournal, (Journal{"a.preDraw", "a.postDraw", "b.preDraw", "b.postDraw", "t.preDraw", "t.postDraw",
                                 "cursor.preDraw", "cursor.postDraw"}));
    mJournal.clear();
    b.Answer("preDraw", kError);
    EXPECT_EQ(mManager.Draw(nullptr), kError);
    EXPECT_EQ(mJournal, (Journal{"a.preDraw", "a.postDraw", "b.preDraw"}));

    mJournal.clear();
    mManager.Update(0.1f);
    EXPECT_EQ(mJournal, (Journal{"a.update", "b.update", "t.update", "cursor.update"}));
}

TEST_F(FrameManagerTest, AnOwnedCursorIsDeletedWhenReplacedOrWithTheManager)
{
    int deleted = 0;
    mManager.SetCursor(new CountedWidget(deleted), true);
    mManager.SetCursor(new CountedWidget(deleted), true);
    EXPECT_EQ(deleted, 1);
    {
        CountedWidget borrowed(deleted);
        mManager.SetCursor(&borrowed, false);
        EXPECT_EQ(deleted, 2);
        mManager.SetCursor(nullptr, false);
    }
    EXPECT_EQ(deleted, 3); // the borrowed one, at the end of its scope
    {
        FrameManager other;
        other.SetCursor(new CountedWidget(deleted), true);
    }
    EXPECT_EQ(deleted, 4);
}

TEST_F(FrameManagerTest, RemoveAllFramesHidesAndDestroysWhenAsked)
{
    int deleted = 0;
    auto* a = new JournalFrame("a", mJournal);
    auto* b = new JournalFrame("b", mJournal);
    b->AttachChild(new CountedWidget(deleted));
    mManager.ShowFrame(a, false, true, false);
    mManager.ShowModal(b, false);
    mJournal.clear();

    EXPECT_EQ(mManager.RemoveAllFrames(true, true), OB_OK);
    EXPECT_EQ(mJournal, (Journal{"a.hide", "b.hide"}));
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(mManager.GetStack().empty());
    EXPECT_EQ(mManager.GetActiveFrame(), nullptr);
}

TEST_F(FrameManagerTest, RemoveAllFramesMeetsNoFrameThatWentWithItsOwner)
{
    // A screen that owns an overlay it shows above itself, shown or still waiting.
    class Owner : public CountedFrame
    {
    public:
        Owner(Journal& mJournal, int& deleted)
            : CountedFrame("owner", mJournal, deleted),
              overlay(std::make_unique<CountedFrame>("overlay", mJournal, deleted))
        {
        }
        std::unique_ptr<CountedFrame> overlay;
    };
    for (const bool waiting : {false, true})
    {
        SCOPED_TRACE(waiting ? "the overlay waits for its show" : "the overlay is shown");
        int deleted = 0;
        auto* owner = new Owner(mJournal, deleted);
        mManager.ShowFrame(owner, false, true, false);
        mManager.ShowModal(owner->overlay.get(), waiting);
        mJournal.clear();
        EXPECT_EQ(mManager.RemoveAllFrames(true, true), OB_OK);
        EXPECT_EQ(deleted, 2) << "each once, the overlay by its owner";
        EXPECT_EQ(mJournal, (Journal{"owner.hide"}));
        EXPECT_TRUE(mManager.GetStack().empty());
    }
}

TEST_F(FrameManagerTest, RemoveAllFramesTakesTheFramesWaitingForTheirShowAsWell)
{
    for (const bool destroy : {true, false})
    {
        SCOPED_TRACE(destroy ? "destroy" : "keep");
        int deleted = 0;
        std::vector<std::unique_ptr<CountedFrame>> kept;
        auto* shown = new CountedFrame("shown", mJournal, deleted);
        mManager.ShowFrame(shown, false, true, false);
        // Waiting: one frame asked for twice and to be removed too, one modal, one shown already.
        auto* twice = new CountedFrame("twice", mJournal, deleted);
        auto* modal = new CountedFrame("modal", mJournal, deleted);
        mManager.ShowFrame(twice, true, false, true);
        mManager.ShowModal(twice, true);
        mManager.RemoveFrame(twice, true, true);
        mManager.ShowModal(modal, true);
        mManager.ShowFrame(shown, false, false, true);
        EXPECT_TRUE(mManager.HoldsFrame(twice));
        mJournal.clear();

        EXPECT_EQ(mManager.RemoveAllFrames(destroy, false), OB_OK);
        EXPECT_EQ(deleted, destroy ? 3 : 0) << "each frame once, whether shown or waiting";
        if (!destroy)
        {
            for (CountedFrame* frame : {shown, twice, modal})
            {
                EXPECT_FALSE(mManager.HoldsFrame(frame));
                kept.emplace_back(frame);
            }
        }
        // Nothing is left to show or remove: the waiting frames were never shown, so never told.
        EXPECT_EQ(mManager.Update(0.1f), OB_OK);
        EXPECT_TRUE(mManager.GetStack().empty());
        const Journal told = destroy ? Journal{"shown.hide"} : Journal{};
        EXPECT_EQ(mJournal, told);
    }
}

TEST_F(FrameManagerTest, FramesOutliveTheirManagerWithoutAManager)
{
    JournalFrame a("a", mJournal);
    {
        FrameManager first;
        first.ShowFrame(&a, false, true, false);
    }
    EXPECT_EQ(a.GetFrameManager(), nullptr);
    EXPECT_EQ(mManager.ShowFrame(&a, false, false, false), OB_OK);
}

} // namespace

TEST_F(FrameManagerTest, AFrameDeletedWhileItsShowWaitsLeavesNothingBehind)
{
    // Deleted before the update: the queued show goes with it.
    auto gone = std::make_unique<JournalFrame>("gone", mJournal);
    JournalFrame kept("kept", mJournal);
    mManager.ShowFrame(gone.get(), false, false, true);
    mManager.ShowModal(gone.get(), true);
    mManager.ShowFrame(&kept, false, false, true);
    gone.reset();
    mJournal.clear();
    ASSERT_EQ(mManager.Update(0.1f), OB_OK);
    EXPECT_EQ(StackText(mManager), "kept");
    EXPECT_EQ(mJournal, (Journal{"kept.show"}));

    // A manager that goes first leaves the waiting frame free to be deleted or shown elsewhere.
    auto waiting = std::make_unique<JournalFrame>("waiting", mJournal);
    {
        FrameManager first;
        first.ShowFrame(waiting.get(), false, false, true);
    }
    EXPECT_EQ(mManager.ShowFrame(waiting.get(), false, false, false), OB_OK);
    EXPECT_EQ(StackText(mManager), "kept waiting");
    waiting.reset();
    EXPECT_EQ(StackText(mManager), "kept");
}
