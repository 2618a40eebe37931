#include "Core/File/Profiles.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Tests/Game/Match3/Config/ConfigFixture.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

/// The saves of the whole run, made by one child after another, each killed at a random moment.
constexpr int kSaves = 1000;
/// The most children made: the run stops there even when the saves are not done.
constexpr int kMostChildren = 2000;

/// The player's progress saved again and again by a child process that is killed at a random
/// moment; "profiles.xml" is read after every kill.
class ProgressCrashTest : public test::ConfigFixture
{
protected:
    /// The crystals saved in "profiles.xml", or -1 (a test failure) when the file cannot be read
    /// or has no progress.
    int SavedCrystals() const
    {
        tinyxml2::XMLDocument saved;
        const std::string text = ProfilesText();
        if (saved.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        {
            ADD_FAILURE() << "profiles.xml cannot be read: " << text;
            return -1;
        }
        const tinyxml2::XMLElement* root = saved.FirstChildElement("Profiles");
        const tinyxml2::XMLElement* player = root != nullptr ? root->FirstChildElement("Profile") : nullptr;
        while (player != nullptr && player->Attribute("name", "Ann") == nullptr)
            player = player->NextSiblingElement("Profile");
        const tinyxml2::XMLElement* record = player != nullptr ? player->FirstChildElement("GameProfile") : nullptr;
        int crystals = -1;
        if (record == nullptr || record->QueryIntAttribute("crystals", &crystals) != tinyxml2::XML_SUCCESS)
            ADD_FAILURE() << "profiles.xml holds no progress: " << text;
        return crystals;
    }

    /// In the child: reads the list and the progress as the game does at its start, then saves
    /// the crystals one higher each time up to kSaves, telling the parent through the pipe after
    /// every save. Never returns.
    [[noreturn]] void SaveUntilKilled(int pipe)
    {
        file::Profiles::Instance()->Load();
        if (mProfile.TakeCurrentPlayer() != OB_OK)
            _exit(2);
        while (mProfile.GetCrystals() < kSaves)
        {
            const int crystals = mProfile.GetCrystals() + 1;
            if (mProfile.SetCrystals(crystals) != OB_OK)
                _exit(3);
            if (write(pipe, &crystals, sizeof(crystals)) != static_cast<ssize_t>(sizeof(crystals)))
                _exit(4);
        }
        _exit(0);
    }
};

TEST_F(ProgressCrashTest, AKilledSaveLeavesEitherTheOldOrTheNewProgress)
{
    file::Profiles::Instance()->SetCurrentProfile(L"Ann");
    // Ten saves here time the kills: a child lives for about twenty saves. The first save, which
    // makes the sound system the save reads its volumes from, comes before the clock.
    ASSERT_EQ(mProfile.SetCrystals(0), OB_OK);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(mProfile.SetCrystals(0), OB_OK);
    const auto tenSaves =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::mt19937 random(20261214);
    // The longest life of a child in microseconds: doubled after a child that saved nothing (a
    // busy machine starts children slowly), so that the saves always go on, and halved back
    // towards the measured one after a child that saved, so that most children die saving.
    const long measuredLife = 4 * tenSaves.count() + 1000;
    long longestLife = measuredLife;
    int confirmed = 0; // the last save a child reported done
    int kills = 0;
    for (int round = 0; round < kMostChildren && confirmed < kSaves; ++round)
    {
        SCOPED_TRACE("child " + std::to_string(round));
        int pipes[2];
        ASSERT_EQ(pipe(pipes), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            close(pipes[0]);
            SaveUntilKilled(pipes[1]);
        }
        close(pipes[1]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<long>(0, longestLife)(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "the child failed on its own: " << status;
        kills += killed ? 1 : 0;
        int reported = 0;
        const int before = confirmed;
        while (read(pipes[0], &reported, sizeof(reported)) == static_cast<ssize_t>(sizeof(reported)))
            confirmed = reported;
        longestLife =
            confirmed == before ? std::min(2 * longestLife, 2'000'000L) : std::max(longestLife / 2, measuredLife);
        close(pipes[0]);
        // The save under way when the child died is either whole or not there at all.
        const int saved = SavedCrystals();
        ASSERT_TRUE(saved == confirmed || saved == confirmed + 1)
            << "saved " << saved << ", last save reported " << confirmed;
        confirmed = saved;
    }
    RecordProperty("children_killed", kills);
    EXPECT_EQ(confirmed, kSaves) << "the saves went on from child to child";
    EXPECT_GT(kills, 10) << "the children were killed while saving";
}

} // namespace
