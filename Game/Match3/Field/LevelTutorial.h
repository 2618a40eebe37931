#pragma once

/// Opens the tutorial of level (0-based) when the level has one (the 1st, 2nd, 5th, 6th, 15th
/// and 16th levels, tutorial id level + 1) that the published profile does not mark complete
/// (ShowTutorial). True when it opens.
bool ShowLevelTutorial(int level);
