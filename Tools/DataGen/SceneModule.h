#pragma once

#include "Tools/DataGen/Module.h"
#include "Tools/DataGen/SettingsModule.h"

namespace datagen
{

/// The scenes under "data/scene/" with their mesh libraries and textures: the eight animated
/// chapter backgrounds "1_bg".."8_bg" (one library each, "bg1".."bg8"), the lightning strips
/// "2_la".."7_la" ("la"), the panel slides "l_move" and "r_move", the message scene "text_move",
/// the easing curves "start_level" and the dialogs' show and hide effects.
class SceneModule : public Module
{
public:
    /// "scenes".
    std::string Name() const override { return "scenes"; }
    /// Writes the scenes, libraries and textures.
    bool Make(DataSet& set) override;

    /// The dialogs' effect ("data/game.xml" names it for every dialog).
    static DialogEffect DialogEffectScenes();
};

} // namespace datagen
