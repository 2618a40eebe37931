#pragma once

/// Opens the tutorial of level (0-based) when the level has one (the 1st, 2nd, 5th, 6th, 15th
/// and 16th levels, tutorial id level + 1) that the published profile does not mark complete.
/// True when it opens. The tutorial pages are not part of the game yet: the opening is logged.
bool ShowLevelTutorial(int level);

/// Opens the bonus upgrades' tutorial (id 0) unless the published profile marks it complete.
/// True when it opens (logged, as ShowLevelTutorial).
bool ShowFirstTutorial();
