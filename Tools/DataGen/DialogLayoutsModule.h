#pragma once

#include "Tools/DataGen/Module.h"

namespace datagen
{

/// The layouts of the small dialogs: "data/gui/dialog" (the exit question: a plate with its
/// title ribbon, a cancel button and a quit button whose looks say no and yes without words),
/// "data/gui/ingame_menu" (the pause menu: resume, restart and menu buttons and the two volume
/// sliders, told apart by a speaker and a note) and "data/gui/options" (volume sliders and the
/// window and full-screen switches on two plates, and a close button).
class DialogLayoutsModule : public Module
{
public:
    /// "dialog layouts".
    std::string Name() const override { return "dialog layouts"; }
    /// Writes the three layouts.
    bool Make(DataSet& set) override;
};

} // namespace datagen
