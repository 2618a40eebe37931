#pragma once

#include "Tests/Support/CurrentDirectoryGuard.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test
{

/// A test that uses the disk: fresh engine services, a fresh temporary folder as the current
/// folder for the test's length, and the main log's text captured.
class DiskFixture : public ::testing::Test
{
protected:
    /// Fresh services, the current folder moved into the temporary one, the log captured.
    void SetUp() override;

    /// Deletes the services (while still in the temporary folder), then restores the folder.
    void TearDown() override;

    /// Deletes every service and captures the new log: the next use creates fresh ones.
    void RestartEngine();

    /// True when some captured log statement contains text.
    bool LogMentions(const std::wstring& text) const;

    /// The number of captured log statements that contain text.
    int LogCount(const std::wstring& text) const;

    /// Forgets the captured statements.
    void ClearLog() const { mLog->clear(); }

    TempFolder mFolder;

private:
    std::optional<CurrentDirectoryGuard> mGuard;
    std::shared_ptr<std::vector<std::wstring>> mLog = std::make_shared<std::vector<std::wstring>>();
};

} // namespace test
