#pragma once

#include <string>

namespace test
{

class TempFolder;

/// Writes what the quest, score and time panels and the slot machine read into folder: the
/// panels' part of "data/gui/interface" (backs, check marks, text places, the timer's bar,
/// effect, marker and frame, the slot machine's jars, frames, window, icons, buy sign and the
/// fifth slot's offer (its plate at (240, 300), its buy button 200 × 60 at (330, 430)), each
/// picture a flat colour with a dark rim), "data/gui/quest_icons" with the 17 quest icons,
/// "data/fx/fx2.ptc" with the effects "scroll_t1", "slot", "slot_flash" and "flash_00", and the
/// game fonts "data/font/24" and "data/font/32" (digits, "/" and the blank).
void WritePanelData(const TempFolder& folder);

/// Where the test layout puts element name: x, y, width, height (0s when it has none).
struct PanelElement
{
    int x = 0, y = 0, w = 0, h = 0;
};
/// The test layout's element name.
PanelElement FindPanelElement(const std::string& name);

} // namespace test
