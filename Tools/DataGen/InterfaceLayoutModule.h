#pragma once

#include "Tools/DataGen/Module.h"

namespace datagen
{

/// The game screen's layouts: "data/gui/interface" (board, chips and bonuses with their
/// markers, path arrow, figure squares and panel, quests, score, time line, slot machine with its
/// jars, reels and icons, the fifth-slot purchase, the menu button and the message plate) and
/// "data/gui/quest_icons" (the 17 quest icons, laid out inside a quest cell).
///
/// The screen: the 8 × 8 board in the middle (cells kCellPitch apart, centred on the screen, so
/// that the level messages stand over it); on the left the panels that slide in from the left
/// (score, quests, slot machine, menu button), on the right those that slide in from the right
/// with the board (time line, figure panel).
class InterfaceLayoutModule : public Module
{
public:
    /// "game screen layouts".
    std::string Name() const override { return "game screen layouts"; }
    /// Writes both layouts.
    bool Make(DataSet& set) override;
};

} // namespace datagen
