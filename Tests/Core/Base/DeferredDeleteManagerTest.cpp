#include "Core/Base/DeferredDeleteManager.h"
#include "Core/Base/DeferredDeletable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

/// Records its deletion by name; may queue a follower from its destructor.
class Widget : public base::DeferredDeletable
{
public:
    Widget(std::string name, std::vector<std::string>& deleted) : mName(std::move(name)), mDeleted(deleted) {}
    ~Widget() override
    {
        mDeleted.push_back(mName);
        if (mQueue != nullptr)
            mQueue->push_back(mFollower);
    }

    std::vector<base::DeferredDeletable*>* mQueue = nullptr; ///< where the follower is queued
    Widget* mFollower = nullptr;

private:
    std::string mName;
    std::vector<std::string>& mDeleted;
};

TEST(DeferredDeleteManagerTest, DeleteAllDeletesInOrderSkippingNulls)
{
    std::vector<std::string> deleted;
    std::vector<base::DeferredDeletable*> objects = {nullptr, new Widget("a", deleted), nullptr,
                                                     new Widget("b", deleted)};
    base::DeleteAll(objects);
    EXPECT_EQ(deleted, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(objects.empty());
}

TEST(DeferredDeleteManagerTest, ObjectQueuedByADestructorIsDeletedInTheSamePass)
{
    std::vector<std::string> deleted;
    std::vector<base::DeferredDeletable*> objects;
    auto* parent = new Widget("parent", deleted);
    parent->mQueue = &objects;
    parent->mFollower = new Widget("child", deleted);
    objects.push_back(parent); // capacity 1: the append reallocates during the pass
    objects.shrink_to_fit();

    base::DeleteAll(objects);
    EXPECT_EQ(deleted, (std::vector<std::string>{"parent", "child"}));
    EXPECT_TRUE(objects.empty());
}

TEST(DeferredDeleteManagerTest, ManagerDeletesQueuedObjectsOnceWhenAskedOrDestroyed)
{
    std::vector<std::string> deleted;
    {
        base::DeferredDeleteManager manager;
        auto* first = new Widget("first", deleted);
        manager.DeleteLater(first);
        manager.DeleteLater(first); // queued once: no double deletion
        manager.DeleteLater(nullptr);
        manager.DeleteDeferred();
        EXPECT_EQ(deleted, (std::vector<std::string>{"first"}));

        manager.DeleteLater(new Widget("pending", deleted));
    }
    EXPECT_EQ(deleted, (std::vector<std::string>{"first", "pending"}));
}

} // namespace
