#pragma once

#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"

#include <string>
#include <vector>

namespace test
{

class TempFolder;

/// A player's progress on disk for a shell test: the generated levels ("data/levels.xml") loaded
/// as the game's configuration, the user data rooted in the test folder's "user/", and one
/// player "Ann" whose record is written into "profiles.xml" and loaded. Both are published while
/// the object lives.
class PlayerProgress
{
public:
    /// Nothing published yet.
    PlayerProgress() = default;
    /// Withdraws what it published and shuts the audio output that saving the progress opened.
    ~PlayerProgress();
    PlayerProgress(const PlayerProgress&) = delete;
    PlayerProgress& operator=(const PlayerProgress&) = delete;

    /// Copies the generated "data/levels.xml" into folder (the current folder, with the
    /// generated "data/game.xml" in it), keeps its first levels records (all with -1), loads
    /// the configuration and the players' list, and publishes both. False, with a test failure,
    /// when something cannot be loaded.
    bool Start(const TempFolder& folder, int levels = -1);
    /// Writes Ann's record with stars by level (0-based, in order) and lastCluster, makes her the
    /// current player and loads her progress. False, with a test failure, when it cannot.
    bool Load(const std::vector<int>& stars, int lastCluster);

    /// The text of "profiles.xml" on disk.
    std::string SavedText() const;

    GameConfig config;   ///< the game's configuration, published
    GameProfile profile; ///< Ann's progress, published

private:
    const TempFolder* mFolder = nullptr;
};

/// count levels of each stars, then tail.
std::vector<int> Stars(int count, int each, const std::vector<int>& tail = {});

} // namespace test
