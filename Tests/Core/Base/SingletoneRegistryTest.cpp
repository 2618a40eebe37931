#include "Core/Base/SingletoneRegistry.h"
#include "Core/Base/Singletone.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

std::vector<std::string>& Destroyed()
{
    static std::vector<std::string> destroyed;
    return destroyed;
}

/// Notes a destruction, also on stderr for the test that watches a process exit.
void Record(const char* name)
{
    Destroyed().push_back(name);
    std::fprintf(stderr, "~%s;", name);
}

/// Which singletons each kind reports as its dependencies, set per test.
struct Dependencies
{
    static inline bool aDependsOnB = false;
    static inline bool bDependsOnA = false;
    static inline bool cCreatesBInDestructor = false;
};

class B;

class A : public base::Singletone<A>
{
public:
    ~A() override { Record("A"); }
    std::vector<base::SingletoneBase*> GetDependencies() override;
};

class B : public base::Singletone<B>
{
public:
    ~B() override { Record("B"); }
    std::vector<base::SingletoneBase*> GetDependencies() override
    {
        if (Dependencies::bDependsOnA && A::Existing() != nullptr)
            return {A::Existing()};
        return {};
    }
};

std::vector<base::SingletoneBase*> A::GetDependencies()
{
    // Existing(): a dependency that was never created must not be created by the sort.
    if (Dependencies::aDependsOnB)
        return {B::Existing()};
    return {};
}

class C : public base::Singletone<C>
{
public:
    ~C() override
    {
        Record("C");
        if (Dependencies::cCreatesBInDestructor)
            B::Instance();
    }
};

class SingletoneRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        base::SingletoneRegistry::DestroyAll();
        Destroyed().clear();
        Dependencies::aDependsOnB = Dependencies::bDependsOnA = Dependencies::cCreatesBInDestructor = false;
    }
    void TearDown() override { base::SingletoneRegistry::DestroyAll(); }

    static std::vector<base::SingletoneBase*> Sorted()
    {
        base::SingletoneRegistry::SortByDependencies();
        return base::SingletoneRegistry::GetOrder();
    }
};

TEST_F(SingletoneRegistryTest, InstanceIsCreatedOnceAndRegisteredInOrderOfCreation)
{
    B* b = B::Instance();
    A* a = A::Instance();
    EXPECT_EQ(B::Instance(), b);
    EXPECT_EQ(base::SingletoneRegistry::GetOrder(), (std::vector<base::SingletoneBase*>{b, a}));
}

TEST_F(SingletoneRegistryTest, DependentIsMovedAheadOfItsDependency)
{
    Dependencies::aDependsOnB = true;
    A* a = A::Instance();
    B* b = B::Instance();
    EXPECT_EQ(Sorted(), (std::vector<base::SingletoneBase*>{a, b})) << "already in order: no swap";

    base::SingletoneRegistry::DestroyAll();
    b = B::Instance();
    a = A::Instance();
    EXPECT_EQ(Sorted(), (std::vector<base::SingletoneBase*>{a, b}));
}

TEST_F(SingletoneRegistryTest, DependencyNeverCreatedCausesNoSwap)
{
    Dependencies::aDependsOnB = true;
    C* c = C::Instance();
    A* a = A::Instance();
    EXPECT_EQ(Sorted(), (std::vector<base::SingletoneBase*>{c, a}));
    EXPECT_EQ(B::Existing(), nullptr);
}

TEST_F(SingletoneRegistryTest, ExplicitPairOrdersItsTwoSingletons)
{
    B* b = B::Instance();
    C* c = C::Instance();
    A* a = A::Instance();
    base::SingletoneRegistry::AddDependency(a, b);
    EXPECT_EQ(Sorted(), (std::vector<base::SingletoneBase*>{a, c, b}));
}

TEST_F(SingletoneRegistryTest, DependencyCycleEndsTheSort)
{
    Dependencies::aDependsOnB = Dependencies::bDependsOnA = true;
    A::Instance();
    B::Instance();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Sorted().size(), 2u); // returns instead of swapping forever
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cycle"), std::string::npos);
    base::SingletoneRegistry::DestroyAll();
    EXPECT_EQ(Destroyed().size(), 2u);
}

TEST_F(SingletoneRegistryTest, DestroyAllDeletesInSortedOrderAndForgetsInstances)
{
    Dependencies::aDependsOnB = true;
    B::Instance();
    C::Instance();
    A::Instance();
    base::SingletoneRegistry::DestroyAll();
    EXPECT_EQ(Destroyed(), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(A::Existing(), nullptr);
    EXPECT_TRUE(base::SingletoneRegistry::GetOrder().empty());
}

TEST_F(SingletoneRegistryTest, SingletonCreatedByADestructorIsDeletedInTheSamePass)
{
    Dependencies::cCreatesBInDestructor = true;
    C::Instance();
    base::SingletoneRegistry::DestroyAll();
    EXPECT_EQ(Destroyed(), (std::vector<std::string>{"C", "B"}));
    EXPECT_EQ(B::Existing(), nullptr);
}

TEST(SingletoneRegistryExitTest, SingletonsAreDeletedAtProcessExitInDependencyOrder)
{
    // In a child process: the exit hook runs when it calls exit.
    EXPECT_EXIT(
        {
            Dependencies::aDependsOnB = true;
            B::Instance();
            A::Instance();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "~A;~B;");
}

} // namespace
