#include "Core/Resource/ResourceManager.h"
#include "Core/Resource/Resource.h"
#include "Core/Resource/ResourcePtr.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TestApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

/// What the test resources did, in order ("load a", "unload a", "delete a"), and which of their
/// steps fail (the step and the name: "init x", "load x", "unload x").
struct Journal
{
    std::vector<std::wstring> calls;
    std::set<std::wstring> failing;
};

Journal gJournal;

/// A resource that writes its steps to the journal.
class TestResource : public resource::Resource
{
public:
    ~TestResource() override { gJournal.calls.push_back(L"delete " + GetName()); }

    OBResultEnum Release() override { return resource::ResourceManager::Instance()->Release(this); }
    OBResultEnum Init() override { return Step(L"init"); }

protected:
    OBResultEnum OnLoad() override { return Step(L"load"); }
    OBResultEnum OnUnLoad() override { return Step(L"unload"); }

private:
    OBResultEnum Step(const std::wstring& step)
    {
        const std::wstring call = step + L" " + GetName();
        if (step != L"init")
            gJournal.calls.push_back(call);
        return gJournal.failing.count(call) > 0 ? OB_FAIL : OB_OK;
    }
};

/// Another type: its map is apart from TestResource's.
class OtherResource : public TestResource
{
public:
    OBResultEnum Release() override { return resource::ResourceManager::Instance()->Release(this); }
};

/// A resource that, while loaded, holds a handle to the TestResource "atlas" (as a texture of
/// an atlas region holds its atlas).
class HoldingResource : public TestResource
{
public:
    OBResultEnum Release() override { return resource::ResourceManager::Instance()->Release(this); }

protected:
    OBResultEnum OnLoad() override
    {
        mAtlas = resource::ResourceManager::Instance()->Get<TestResource>(L"atlas");
        mAtlas->Load();
        return TestResource::OnLoad();
    }
    OBResultEnum OnUnLoad() override
    {
        mAtlas.Reset();
        return TestResource::OnUnLoad();
    }

private:
    resource::ResourcePtr mAtlas;
};

resource::ResourcePtr Get(const std::wstring& name)
{
    return resource::ResourceManager::Instance()->Get<TestResource>(name);
}

int Count(const resource::ResourcePtr& handle)
{
    return handle.GetCount() != nullptr ? *handle.GetCount() : -1;
}

class ResourceManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { gJournal = Journal(); }
    void TearDown() override { gJournal = Journal(); }

    test::LogCapture mLog;
};

TEST_F(ResourceManagerTest, GetsOfOneNameShareOneObjectUntilTheLastHandleGoes)
{
    resource::ResourcePtr first = Get(L"button");
    resource::ResourcePtr second = Get(L"button");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(Count(second), 2);
    EXPECT_FALSE(first->IsLoaded());
    ASSERT_EQ(first.Get()->Load(), OB_OK);

    {
        const resource::ResourcePtr copy(first);
        resource::ResourcePtr assigned;
        assigned = copy;
        assigned = first; // the same object again: nothing is released
        EXPECT_EQ(Count(first), 4);
    }
    first.Reset();
    EXPECT_EQ(gJournal.calls, (std::vector<std::wstring>{L"load button"}));
    second = resource::ResourcePtr();
    EXPECT_EQ(gJournal.calls, (std::vector<std::wstring>{L"load button", L"unload button", L"delete button"}));
    EXPECT_TRUE(resource::ResourceManager::Instance()->GetResourceMap<TestResource>().empty());

    const resource::ResourcePtr third = Get(L"button");
    EXPECT_EQ(Count(third), 1);
    EXPECT_FALSE(third.Get()->IsLoaded());
}

TEST_F(ResourceManagerTest, NamesAndTypesKeepTheirObjectsApart)
{
    const resource::ResourcePtr lower = Get(L"button");
    const resource::ResourcePtr upper = Get(L"Button");
    const resource::ResourcePtr other = resource::ResourceManager::Instance()->Get<OtherResource>(L"button");
    EXPECT_NE(lower.Get(), upper.Get());
    EXPECT_NE(lower.Get(), other.Get());
    EXPECT_EQ(Count(lower), 1);
    EXPECT_EQ(resource::ResourceManager::Instance()->GetResourceMap<TestResource>().size(), 2u);
    EXPECT_EQ(resource::ResourceManager::Instance()->GetResourceMap<OtherResource>().size(), 1u);
}

TEST_F(ResourceManagerTest, LoadingTwiceAndUnloadingTwiceOnlyLog)
{
    const resource::ResourcePtr handle = Get(L"font");
    resource::Resource& font = *handle.Get();
    EXPECT_EQ(font.UnLoad(), OB_OK);
    EXPECT_TRUE(mLog.Mentions(L"Trying to UnLoad already unloaded resource 'font'.\n"));
    ASSERT_EQ(font.Load(), OB_OK);
    EXPECT_EQ(font.Load(), OB_OK);
    EXPECT_TRUE(mLog.Mentions(L"Trying to Load already loaded resource 'font'.\n"));
    EXPECT_EQ(gJournal.calls, (std::vector<std::wstring>{L"load font"}));
}

TEST_F(ResourceManagerTest, FailedStepsLeaveTheLoadedFlag)
{
    gJournal.failing = {L"load bad", L"unload stuck"};
    const resource::ResourcePtr bad = Get(L"bad");
    EXPECT_EQ(bad.Get()->Load(), OB_FAIL);
    EXPECT_FALSE(bad.Get()->IsLoaded());

    resource::ResourcePtr stuck = Get(L"stuck");
    ASSERT_EQ(stuck.Get()->Load(), OB_OK);
    resource::Resource* object = stuck.Get();
    // The last handle goes, but the unload fails: the object stays, loaded, with no handle.
    stuck.Reset();
    EXPECT_TRUE(object->IsLoaded());
    EXPECT_TRUE(mLog.Mentions(L"Resource 'stuck' could not be unloaded"));
    stuck = Get(L"stuck");
    EXPECT_EQ(stuck.Get(), object);
    EXPECT_EQ(Count(stuck), 1);
    gJournal.failing.clear();
}

TEST_F(ResourceManagerTest, AFailedInitGivesAnEmptyHandle)
{
    gJournal.failing = {L"init broken"};
    const resource::ResourcePtr handle = Get(L"broken");
    EXPECT_FALSE(handle);
    EXPECT_TRUE(mLog.Mentions(L"Resource 'broken' could not be initialised"));
    EXPECT_TRUE(resource::ResourceManager::Instance()->GetResourceMap<TestResource>().empty());
    EXPECT_EQ(gJournal.calls, (std::vector<std::wstring>{L"delete broken"}));
}

TEST_F(ResourceManagerTest, ReleasingAnObjectNotInTheMapDoesNothing)
{
    const auto stray = std::make_unique<TestResource>();
    ASSERT_EQ(stray->SetNameAndInit(L"stray"), OB_OK);
    ASSERT_EQ(stray->Load(), OB_OK);
    const resource::ResourcePtr kept = Get(L"stray");
    EXPECT_EQ(resource::ResourceManager::Instance()->Release(stray.get()), OB_OK);
    EXPECT_TRUE(stray->IsLoaded());
    EXPECT_EQ(resource::ResourceManager::Instance()->GetResourceMap<TestResource>().size(), 1u);
    EXPECT_EQ(gJournal.calls, (std::vector<std::wstring>{L"load stray"}));
}

TEST_F(ResourceManagerTest, AnUncountedHandleNeverReleases)
{
    TestResource owned;
    ASSERT_EQ(owned.SetNameAndInit(L"owned"), OB_OK);
    {
        resource::ResourcePtr handle(&owned, nullptr);
        const resource::ResourcePtr copy(handle);
        EXPECT_EQ(copy.Get(), &owned);
        EXPECT_EQ(copy.GetCount(), nullptr);
    }
    EXPECT_TRUE(gJournal.calls.empty());
}

TEST_F(ResourceManagerTest, UnloadAllUnloadsEveryTypeAndKeepsTheHandles)
{
    resource::ResourceManager* manager = resource::ResourceManager::Instance();
    const resource::ResourcePtr button = Get(L"button");
    const resource::ResourcePtr stuck = Get(L"stuck");
    const resource::ResourcePtr idle = Get(L"idle");
    const resource::ResourcePtr region = manager->Get<HoldingResource>(L"region");
    button->Load();
    stuck->Load();
    region->Load();
    gJournal.calls.clear();
    gJournal.failing = {L"unload stuck"};

    manager->UnloadAll();
    EXPECT_FALSE(button->IsLoaded());
    EXPECT_FALSE(region->IsLoaded());
    EXPECT_TRUE(stuck->IsLoaded()) << "a failing unload stays loaded";
    const std::vector<std::wstring> expected{L"unload atlas", L"unload button", L"unload stuck", L"unload region",
                                             L"delete atlas"};
    std::vector<std::wstring> calls = gJournal.calls;
    std::sort(calls.begin(), calls.end());
    std::vector<std::wstring> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(calls, sorted) << "the atlas goes with its last handle; the idle resource is left alone";

    EXPECT_EQ(Count(button), 1) << "the handles stay valid";
    EXPECT_EQ(button->Load(), OB_OK) << "and load again on demand";
    gJournal.failing.clear(); // the handles go now: everything unloads
}

TEST_F(ResourceManagerTest, AManagerMadeAfterAnotherStartsWithFreshMaps)
{
    Get(L"first").Reset();
    test::ResetEngine(); // the manager and its maps go
    const resource::ResourcePtr handle = Get(L"second");
    ASSERT_TRUE(handle);
    EXPECT_EQ(resource::ResourceManager::Instance()->GetResourceMap<TestResource>().size(), 1u);
}

} // namespace
