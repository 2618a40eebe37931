#pragma once

#include <filesystem>

namespace test
{

/// Makes a folder the process's current folder for the guard's lifetime and restores the
/// previous one afterwards. Tests change the current folder only inside one.
class CurrentDirectoryGuard
{
public:
    /// Remembers the current folder and changes to folder; the test fails when it cannot.
    explicit CurrentDirectoryGuard(const std::filesystem::path& folder);

    /// Changes back to the remembered folder.
    ~CurrentDirectoryGuard();

    CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
    CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

private:
    std::filesystem::path mPrevious;
};

} // namespace test
