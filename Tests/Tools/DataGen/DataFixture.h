#pragma once

#include "Tests/Support/CurrentDirectoryGuard.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/WindowRender.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace render
{
class Render;
}

namespace test
{

/// The generated data set as the game finds it: fresh engine services with the log captured, the
/// data root (the game program's folder) as the current folder and "data/" mounted on "data.dat".
class DataFixture : public ::testing::Test
{
public:
    /// The data root.
    static std::filesystem::path Root();
    /// The bytes of the file at relative (below the root), read from the disk; empty when absent.
    static std::string ReadDisk(const std::string& relative);

protected:
    void SetUp() override;

    /// Fails the test, listing them, when the engine logged anything since the set-up (every log
    /// line of the readers is a failure or a warning).
    void ExpectCleanLog() const;
    /// Starts the clean log from here (what the set-up logged is not the data's).
    void MarkLog() { mLogStart = mLog.Texts().size(); }

    CurrentDirectoryGuard mGuard{Root()};
    LogCapture mLog;

private:
    std::size_t mLogStart = 0;
};

/// A DataFixture with a render in an offscreen window, for what needs pictures (fonts, particle
/// atlases, contact sheets).
class DataRenderFixture : public DataFixture
{
protected:
    /// The window's size.
    static constexpr unsigned kWidth = 1024;
    /// See kWidth.
    static constexpr unsigned kHeight = 768;

    void SetUp() override;
    void TearDown() override;

    /// The window's render.
    render::Render* GetRender() const;

    std::unique_ptr<WindowRender> mScreen;
};

} // namespace test
