#pragma once

/// The names of the game's dialogs. A dialog's name selects its show and hide effects under
/// "DialogEffects"/"Dialogs" of "data/game.xml"; a name without an entry shows and hides the
/// dialog at once.
struct DialogNames
{
    static constexpr const char* kCommon = "Common";                   ///< CommonDialog
    static constexpr const char* kExit = "Exit";                       ///< the exit confirmation
    static constexpr const char* kIngame = "IngameDialog";             ///< IngameDialog
    static constexpr const char* kLevelStart = "LevelStartDialog";     ///< LevelStartDialog
    static constexpr const char* kLevelSummary = "LevelSummaryDialog"; ///< LevelSummaryDialog
    static constexpr const char* kLevelSelect = "LevelSelect";         ///< LevelSelectDialog
    static constexpr const char* kOptions = "Options";                 ///< OptionsDialog
    static constexpr const char* kProfiles = "ProfilesDialog";         ///< ProfilesDialog
    static constexpr const char* kUpgrade = "UpgradeDialog";           ///< UpgradeDialog
    static constexpr const char* kTutorial = "TutorialDialog";         ///< TutorialDialog
};
