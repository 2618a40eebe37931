#include "Tests/Support/CurrentDirectoryGuard.h"

#include <gtest/gtest.h>

#include <system_error>

namespace test
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

CurrentDirectoryGuard::CurrentDirectoryGuard(const std::filesystem::path& folder)
    : mPrevious(std::filesystem::current_path())
{
    std::error_code error;
    std::filesystem::current_path(folder, error);
    EXPECT_FALSE(error) << "cannot change to " << folder << ": " << error.message();
}

CurrentDirectoryGuard::~CurrentDirectoryGuard()
{
    std::error_code error;
    std::filesystem::current_path(mPrevious, error);
    EXPECT_FALSE(error) << "cannot change back to " << mPrevious << ": " << error.message();
}

} // namespace test
