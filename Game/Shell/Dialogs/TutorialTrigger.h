#pragma once

/// Opens the tutorial id (TutorialDialog, through the dialog navigator) unless the published
/// profile marks it complete; true when it opens. Without a navigator nothing opens (logged).
bool ShowTutorial(int id);

/// Opens the bonus upgrades' tutorial (id 0) unless the published profile marks it complete.
/// True when it opens (as ShowTutorial).
bool ShowFirstTutorial();

/// True while the application's frame manager holds a tutorial (shown or hiding).
bool IsTutorialShown();
