#pragma once

#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Tests/Game/Shell/Support/ShellFixture.h"

#include <string>

namespace test
{

/// A test of the dialogs that show and change the player's progress: the shell's fixture with the
/// generated options and upgrade layouts and levels, the data set's configuration and the
/// progress of the player "Tester" (saved in the test's "user/profiles.xml") published. Saves of
/// the progress are counted, and they store the window's mode.
class ProgressFixture : public ShellFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// The saves of the progress since the set-up.
    int Saves() const { return mSaves; }
    /// The value of attribute name of the player's record in "profiles.xml" as saved; empty when
    /// the file, the record or the attribute is missing.
    std::string Saved(const char* name) const;

    GameConfig mConfig;
    GameProfile mProfile;

private:
    int mSaves = 0;
};

} // namespace test
