#pragma once

#include "Tools/DataGen/Module.h"

#include <string>
#include <vector>

namespace datagen
{

/// The show and hide scenes of the dialogs' effect.
struct DialogEffect
{
    std::string name; ///< the "Anim" "name"
    std::string show; ///< full scene path ("data/scene/dialog_show.scn")
    std::string hide; ///< full scene path
};

/// "data/game.xml": the chapter-unlock threshold ("Brannic"), the music playlists ("Music") and,
/// when the data set holds their scenes, the dialogs' show and hide effects ("DialogEffects",
/// preloaded, for every dialog the game names).
class SettingsModule : public Module
{
public:
    /// Settings with the dialog effect (none: dialogs appear and go at once).
    explicit SettingsModule(std::vector<DialogEffect> effects = {});

    /// "settings".
    std::string Name() const override { return "settings"; }
    /// Writes the file; fails when a track or an effect scene it names is not in the set.
    bool Make(DataSet& set) override;

    /// The names of the dialogs that can have effects.
    static const std::vector<std::string>& DialogNames();

private:
    std::vector<DialogEffect> mEffects;
};

} // namespace datagen
