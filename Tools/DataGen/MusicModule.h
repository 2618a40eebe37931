#pragma once

#include "Tools/DataGen/Composer.h"
#include "Tools/DataGen/Module.h"

#include <vector>

namespace datagen
{

/// The music: every track of the playlists of "data/game.xml", composed and rendered by code,
/// each a seamless loop of more than a minute, stereo Ogg Vorbis under "data/music/".
class MusicModule : public Module
{
public:
    /// "music".
    std::string Name() const override { return "music"; }
    /// Writes the tracks.
    bool Make(DataSet& set) override;

    /// The tracks of the main menu's playlist.
    static std::vector<std::string> MenuTracks();
    /// The tracks of the game screen's playlist.
    static std::vector<std::string> GameTracks();
    /// Every track's plan.
    static std::vector<SongPlan> Plans();
};

} // namespace datagen
