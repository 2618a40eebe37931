#include "Core/Base/SharedPtr.h"

#include <gtest/gtest.h>

namespace
{

/// Counts its own deletions.
class Tracked
{
public:
    explicit Tracked(int& deletions) : mDeletions(deletions) {}
    virtual ~Tracked() { ++mDeletions; }

private:
    int& mDeletions;
};

class TrackedChild : public Tracked
{
public:
    using Tracked::Tracked;
};

using Ptr = base::SharedPtr<Tracked>;

TEST(SharedPtrTest, LastHolderDeletesTheObjectOnce)
{
    int deletions = 0;
    auto* object = new TrackedChild(deletions); // deleted through the base
    {
        Ptr first;
        first.Reset(object);
        {
            const Ptr copy(first);
            Ptr assigned;
            assigned = copy;
            EXPECT_EQ(assigned.Get(), object);
        }
        EXPECT_EQ(deletions, 0) << "one holder left";
        EXPECT_TRUE(first);
    }
    EXPECT_EQ(deletions, 1);
}

TEST(SharedPtrTest, AssignmentAndResetLetGoOfTheOldObject)
{
    int oldDeletions = 0;
    int newDeletions = 0;
    Ptr holder(new Tracked(oldDeletions));
    const Ptr other(new Tracked(newDeletions));

    holder = other;
    EXPECT_EQ(oldDeletions, 1);
    EXPECT_EQ(holder.Get(), other.Get());

    holder.Reset();
    EXPECT_FALSE(holder);
    EXPECT_EQ(newDeletions, 0) << "still held by other";

    holder.Reset(new Tracked(oldDeletions));
    holder.Reset(nullptr);
    EXPECT_EQ(oldDeletions, 2);
    EXPECT_EQ(holder.Get(), nullptr);
}

TEST(SharedPtrTest, SelfAssignmentAndResetToTheHeldObjectKeepIt)
{
    int deletions = 0;
    auto* object = new Tracked(deletions);
    {
        Ptr holder(object);
        Ptr& alias = holder;
        holder = alias;
        holder.Reset(object);
        EXPECT_EQ(deletions, 0);
        EXPECT_EQ(holder.Get(), object);

        // Shared, then reset to the same object: still one count, so one deletion at the end.
        Ptr copy(holder);
        copy.Reset(object);
        holder = copy;
        copy.Reset();
        EXPECT_EQ(deletions, 0);
    }
    EXPECT_EQ(deletions, 1);
}

TEST(SharedPtrTest, EmptyHoldersStayEmpty)
{
    Ptr empty;
    EXPECT_FALSE(empty);
    const Ptr copy(empty);
    EXPECT_FALSE(copy);
    empty.Reset(nullptr);
    empty = copy;
    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_FALSE(Ptr(nullptr));

    int deletions = 0;
    Ptr holder(new Tracked(deletions));
    holder = copy;
    EXPECT_FALSE(holder);
    EXPECT_EQ(deletions, 1);
}

} // namespace
