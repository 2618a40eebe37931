#pragma once

/// Opens the tutorial id unless the published profile marks it complete; true when it opens.
/// The tutorial pages are not part of the game yet: the opening is logged.
bool ShowTutorial(int id);

/// Opens the bonus upgrades' tutorial (id 0) unless the published profile marks it complete.
/// True when it opens (logged, as ShowTutorial).
bool ShowFirstTutorial();
