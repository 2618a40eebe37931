#include "Core/Base/Task.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Journal = std::vector<std::string>;

/// A task that writes what happens to it into a journal and can be scripted.
class FakeTask : public base::Task
{
public:
    FakeTask(std::string name, Journal& journal, bool deleteWhenDone = false, bool autoFinish = false,
             bool keepParentAlive = false, bool withLock = false)
        : base::Task(deleteWhenDone, autoFinish, keepParentAlive, withLock), mName(std::move(name)), mJournal(journal)
    {
    }

    ~FakeTask() override { mJournal.push_back(mName + ".deleted"); }

    int OnStart() override
    {
        mJournal.push_back(mName + ".start");
        return startResult;
    }

    int Update(float) override
    {
        mJournal.push_back(mName + ".update");
        if (onUpdate)
            onUpdate();
        return updateResult;
    }

    void OnFinish() override
    {
        mJournal.push_back(mName + ".finish");
        if (finishSetsDone)
            base::Task::OnFinish();
    }

    int startResult = 0;
    int updateResult = 0;
    bool finishSetsDone = true;
    std::function<void()> onUpdate;

private:
    std::string mName;
    Journal& mJournal;
};

TEST(TaskTest, TickStartsOnceThenTicksChildrenBeforeItself)
{
    Journal journal;
    FakeTask parent("p", journal);
    FakeTask child("c", journal);
    parent.AddChild(&child);

    parent.Tick(0.1f); // the child joins at the end of this pass
    parent.Tick(0.1f);
    EXPECT_EQ(journal, (Journal{"p.start", "p.update", "c.start", "c.update", "p.update"}));
}

TEST(TaskTest, FailedStartEndsTheTickAndIsNotRepeated)
{
    Journal journal;
    FakeTask task("t", journal);
    task.startResult = 7;
    EXPECT_EQ(task.Tick(0.0f), 7);
    EXPECT_EQ(task.Tick(0.0f), 0);
    EXPECT_EQ(journal, (Journal{"t.start", "t.update"}));
}

TEST(TaskTest, ChildrenJoinAtTheEndOfTheNextPassOverTheChildren)
{
    Journal journal;
    FakeTask parent("p", journal);
    FakeTask first("a", journal);
    FakeTask addedByChild("b", journal);
    FakeTask addedByParent("c", journal);
    parent.AddChild(&first);
    parent.Tick(0.0f);

    // Added during the pass over the children: joins at its end, ticked in the next frame.
    first.onUpdate = [&]
    {
        parent.AddChild(&addedByChild);
        first.onUpdate = nullptr;
    };
    // Added by the parent's own update: joins at the end of the next frame's pass.
    parent.onUpdate = [&]
    {
        parent.AddChild(&addedByParent);
        parent.onUpdate = nullptr;
    };
    journal.clear();
    parent.Tick(0.0f);
    EXPECT_EQ(parent.GetChildren().size(), 2u);
    parent.Tick(0.0f);
    EXPECT_EQ(parent.GetChildren().size(), 3u);
    EXPECT_EQ(journal, (Journal{"a.start", "a.update", "p.update", "a.update", "b.start", "b.update", "p.update"}));
}

TEST(TaskTest, ErrorFromAChildStopsTheRestOfThePass)
{
    Journal journal;
    FakeTask parent("p", journal);
    FakeTask failing("a", journal);
    FakeTask later("b", journal);
    FakeTask pending("c", journal);
    FakeTask done("d", journal);
    for (FakeTask* child : {&failing, &later, &done})
        parent.AddChild(child);
    parent.Tick(0.0f);
    parent.Tick(0.0f);

    failing.updateResult = 3;
    done.SetDone(true);
    parent.AddChild(&pending);
    journal.clear();
    EXPECT_EQ(parent.Tick(0.0f), 3);
    EXPECT_EQ(journal, (Journal{"a.update"}));
    EXPECT_EQ(parent.GetChildren().size(), 3u); // nothing joined, nothing removed
}

TEST(TaskTest, DoneChildLeavesOnlyWhenItHasNoChildren)
{
    Journal journal;
    FakeTask parent("p", journal);
    FakeTask child("c", journal);
    FakeTask grandchild("g", journal);
    parent.AddChild(&child);
    child.AddChild(&grandchild);
    for (int frame = 0; frame < 3; ++frame)
        parent.Tick(0.0f);

    child.SetDone(true);
    journal.clear();
    parent.Tick(0.0f);
    EXPECT_EQ(journal, (Journal{"g.update", "c.update", "p.update"})); // still ticked, Update included
    EXPECT_EQ(parent.GetChildren().size(), 1u);

    grandchild.SetDone(true);
    parent.Tick(0.0f);
    EXPECT_TRUE(parent.HasNoChildren());
}

TEST(TaskTest, DeleteWhenDoneChildIsDeletedByItsParent)
{
    Journal journal;
    FakeTask parent("p", journal);
    auto* child = new FakeTask("c", journal, /*deleteWhenDone*/ true);
    parent.AddChild(child);
    parent.Tick(0.0f);
    child->SetDone(true);
    journal.clear();
    parent.Tick(0.0f);
    EXPECT_EQ(journal, (Journal{"c.deleted", "p.update"}));
    EXPECT_TRUE(parent.HasNoChildren());
}

TEST(TaskTest, FinishGoesDepthFirstAndSkipsPendingChildren)
{
    Journal journal;
    FakeTask parent("p", journal);
    FakeTask child("c", journal);
    FakeTask grandchild("g", journal);
    FakeTask pending("x", journal);
    parent.AddChild(&child);
    child.AddChild(&grandchild);
    parent.Tick(0.0f);
    parent.Tick(0.0f);
    parent.AddChild(&pending);
    journal.clear();

    parent.Finish();
    parent.Finish(); // not guarded: finishes again
    EXPECT_EQ(journal, (Journal{"g.finish", "c.finish", "p.finish", "g.finish", "c.finish", "p.finish"}));
    EXPECT_TRUE(parent.IsFinishing());
    EXPECT_FALSE(pending.IsFinishing());
}

TEST(TaskTest, DoneTaskWithoutChildrenIsNotTicked)
{
    Journal journal;
    FakeTask task("t", journal);
    task.SetDone(true);
    EXPECT_EQ(task.Tick(0.0f), 0);
    EXPECT_TRUE(journal.empty());
}

TEST(TaskTest, AutoFinishWaitsForPendingAndKeepAliveChildren)
{
    Journal journal;
    FakeTask parent("p", journal, false, /*autoFinish*/ true, false, /*withLock*/ true);
    FakeTask keepAlive("k", journal, false, false, /*keepParentAlive*/ true);
    parent.AddChild(&keepAlive);

    parent.Tick(0.0f); // pending at the start of the pass, joined at its end
    EXPECT_FALSE(parent.IsFinishing());
    parent.Tick(0.0f);
    EXPECT_FALSE(parent.IsFinishing());

    keepAlive.SetDone(true);
    journal.clear();
    parent.Tick(0.0f); // the child leaves, then the parent finishes itself
    EXPECT_TRUE(parent.IsFinishing());
    EXPECT_TRUE(parent.IsDone());
    parent.Tick(0.0f);
    EXPECT_EQ(journal, (Journal{"p.update", "p.finish"})); // once only
}

TEST(TaskTest, AutoFinishWaitsForAChildAddedByUpdateToJoin)
{
    Journal journal;
    FakeTask parent("p", journal, false, /*autoFinish*/ true, false, false);
    FakeTask child("c", journal, false, false, /*keepParentAlive*/ false);
    child.finishSetsDone = false;
    parent.onUpdate = [&]
    {
        parent.AddChild(&child);
        parent.onUpdate = nullptr;
    };
    parent.Tick(0.0f);
    EXPECT_FALSE(parent.IsFinishing()); // the child is still pending
    parent.Tick(0.0f);
    EXPECT_TRUE(parent.IsFinishing()); // joined, and it does not keep the parent alive
    EXPECT_TRUE(child.IsFinishing());
}

} // namespace

TEST(TaskTest, DeleteChildrenDeletesJoinedAndPendingChildren)
{
    Journal journal;
    FakeTask parent("p", journal);
    parent.AddChild(new FakeTask("joined", journal));
    ASSERT_EQ(parent.Tick(0.1f), 0);
    parent.AddChild(new FakeTask("pending", journal)); // has not joined yet
    journal.clear();
    parent.DeleteChildren();
    EXPECT_EQ(journal, (Journal{"joined.deleted", "pending.deleted"}));
    EXPECT_TRUE(parent.HasNoChildren());
    journal.clear();
    ASSERT_EQ(parent.Tick(0.1f), 0); // nothing is left to join
    EXPECT_EQ(journal, (Journal{"p.update"}));
}
