#include "Core/App/WindowCreationLock.h"
#include "Core/Base/ScopedLock.h"
#include "Core/Base/Singletone.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace
{

/// A singleton that takes the window-creation lock while it is destroyed.
class LockUser : public base::Singletone<LockUser>
{
public:
    ~LockUser() override
    {
        base::ScopedLock outer(&app::gWindowCreationLock);
        base::ScopedLock inner(&app::gWindowCreationLock); // the owner may enter again
        std::fputs("~LockUser;", stderr);
    }
};

TEST(CriticalSectionExitTest, WindowCreationLockOutlivesTheSingletons)
{
    // The lock is constructed before the program entry, so it is destroyed after the registry's
    // exit hook has deleted every singleton.
    EXPECT_EXIT(
        {
            LockUser::Instance();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "~LockUser;");
}

} // namespace
