#pragma once

#include "Game/Match3/Common/LayerHolder.h"
#include "Game/Shell/Dialogs/Level/LevelDialog.h"

#include <memory>
#include <string>
#include <vector>

class BrannicButton;

namespace layer
{
class ParticlesLayer;
}

namespace render
{
class ParticleEmitter;
}

/// Introduces a level before it is played ("data/gui/start_end"): the title with the chapter and
/// the level's number in it, the level's description, its quests flying in as quest cells whose
/// required counts count up, and three buttons: play ("done"), back ("menu") and the upgrade
/// shop ("upgrades", only for a player with a level played). Once every cell has arrived and
/// counted, the play button sparkles ("btn_ef_0"; none when the effect is missing).
///
/// Play ends the dialog and starts the level. Back opens the level select in its place while
/// the main menu is the current screen; during a level (the summary's "next" opened it) it ends
/// the dialog and, once it has closed, the main menu comes with its fade-in. Upgrades opens the
/// upgrade shop in its place, which comes back to this level.
class LevelStartDialog : public LevelDialog
{
public:
    /// The dialog of level (0-based), with the quests of its record in the published
    /// configuration (none without one).
    explicit LevelStartDialog(int level);
    /// Deletes the effect's layer, then the effect.
    ~LevelStartDialog() override;

    /// Builds the pictures, texts, buttons, the play button's effect and the quest cells. A
    /// missing layout or a button that cannot be made is returned (logged).
    OBResultEnum Build() override;
    /// Flies and counts the cells; once all are done the play button's effect plays.
    OBResultEnum OnUpdate(float dt) override;
    /// Acts on the button clicked; a failure of what it opens is returned.
    OBResultEnum OnClick(widget::Button* button) override;
    /// Closes the dialog; when back was chosen during a level, the main menu then comes.
    OBResultEnum OnClosed() override;

    /// The title of level: the "GUI" text "LevelTitle", a blank and chapter-number ("Level 1-1").
    static std::wstring TitleText(int level);
    /// The "GUI" key of level's description ("Level_1_1_Description").
    static std::wstring DescriptionKey(int level);

    /// The level (0-based).
    int GetLevel() const { return mLevel; }
    /// The back button, or null before Build.
    BrannicButton* GetMenuButton() const { return mMenuButton; }
    /// The play button, or null before Build.
    BrannicButton* GetDoneButton() const { return mDoneButton; }
    /// The upgrades button, or null when the player has no level played (or before Build).
    BrannicButton* GetUpgradesButton() const { return mUpgradesButton; }
    /// The play button's effect, or null when the effect is missing.
    render::ParticleEmitter* GetEmitter() const { return mEmitter.get(); }
    /// The title text, or null.
    layer::TextLayer* GetTitle() const { return mTitle; }
    /// The description text, or null.
    layer::TextLayer* GetDescription() const { return mDescription; }

private:
    /// The title, the description and the quests label.
    void BuildTexts();
    /// The three buttons (upgrades only for a player with a level played); the first failure.
    OBResultEnum BuildButtons();
    /// The upgrades button's label, on top of the button.
    void BuildUpgradesLabel();
    /// The play button's effect, idle, at the button's centre.
    void BuildParticles();

    int mLevel;
    std::vector<LevelResult::Quest> mQuests;
    BrannicButton* mMenuButton = nullptr;
    BrannicButton* mDoneButton = nullptr;
    BrannicButton* mUpgradesButton = nullptr;
    layer::TextLayer* mTitle = nullptr;
    layer::TextLayer* mDescription = nullptr;
    std::unique_ptr<render::ParticleEmitter> mEmitter;
    LayerHolder<layer::ParticlesLayer> mParticles;
    bool mGoToMenu = false;
};
