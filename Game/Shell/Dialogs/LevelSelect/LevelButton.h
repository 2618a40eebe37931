#pragma once

#include "Core/Resource/ResourcePtr.h"
#include "Core/Widget/Button.h"
#include "Core/Widget/ButtonMediator.h"
#include "Framework/GameControl.h"
#include "Game/Shell/Kit/ButtonPulse.h"

#include <string>

class LevelButtonTemplate;
class LevelSelectDialog;

/// One level on the level select's page: the template's pictures around the button's pivot, the
/// level's number, and below it a tray with the level's stars. An open level glows and shrinks
/// under the pointer like every game button (the stars do not shrink) and a click opens its
/// level start; a locked level shows the locked look with a padlock, which swallows the pointer,
/// so it never clicks. A new page's buttons appear one after another: each fades in while it
/// slides 50 pixels into place, narrowing as it comes, and takes no clicks until it is in.
class LevelButton : public gui::GameControl, public widget::Button, public widget::ButtonMediator
{
public:
    /// A button of owner's page (not owned), without pictures yet.
    explicit LevelButton(LevelSelectDialog* owner);
    /// The button part first, then the control with its pictures.
    ~LevelButton() override;

    /// Builds the button of level (0-based) from look (which must outlive the button): locked or
    /// open, labelled with label in font, with stars (0 to 3) in its tray, at the template's
    /// pivot. The first failure is returned (logged); the button is then incomplete.
    OBResultEnum Init(const LevelButtonTemplate& look, const resource::ResourcePtr& font, const std::wstring& label,
                      bool locked, int stars, int level);
    /// Starts the appear animation: after delay seconds the button fades in over duration
    /// seconds, sliding in from 50 pixels to the left (fromLeft) or to the right; disabled until
    /// it is in. OB_FAIL (logged), changing nothing, while it is still appearing.
    OBResultEnum Appear(float delay, float duration, bool fromLeft);

    /// An open level's glow and press, and a step of the appear animation.
    OBResultEnum OnUpdate(float dt) override;
    /// An open level's hit test follows its look; nothing on a locked level. No sound.
    OBResultEnum OnStateChanged(int state) override;
    /// Plays "button_click" and opens the level start of the level through the owner.
    OBResultEnum Click() override;

    /// Marks the button as left behind by a newer page: the owner deletes it at its next update.
    void MarkReplaced() { mReplaced = true; }
    /// True once a newer page has replaced the button.
    bool IsReplaced() const { return mReplaced; }
    /// The level (0-based).
    int GetLevel() const { return mLevel; }
    /// True for a locked level.
    bool IsLocked() const { return mLocked; }
    /// True while the appear animation runs.
    bool IsAppearing() const { return mAppearing; }
    /// The stars shown in the tray.
    int GetStars() const { return mStars; }
    /// The layer that carries the looks and the label, scaled by the press.
    layer::Layer* GetHolder() const { return mHolder; }
    /// The normal look (the locked look on a locked level), or null before Init made it.
    layer::ImageLayer* GetNormalLook() const { return mLooks[0]; }
    /// The hover look, or null (always on a locked level).
    layer::ImageLayer* GetHoverLook() const { return mLooks[1]; }
    /// The label, or null before Init made it.
    layer::TextLayer* GetLabel() const { return mLabel; }

    /// The class's type id.
    const widget::TypeId& GetTypeId() const override;
    /// The type id of the LevelButton class.
    static widget::TypeId& ClassTypeId();

private:
    /// Adds a layer of look's part to parent in mode; out gets it when given.
    OBResultEnum AddPart(const LevelButtonTemplate& look, int part, int mode, layer::Layer* parent,
                         layer::ImageLayer** out);
    /// A step of dt seconds of the appear animation.
    OBResultEnum StepAppear(float dt);

    LevelSelectDialog* mOwner;
    int mLevel = 0;
    int mStars = 0;
    layer::ImageLayer* mLooks[2] = {nullptr, nullptr};
    layer::Layer* mHolder = nullptr;
    layer::TextLayer* mLabel = nullptr;
    ButtonPulse mPulse;
    bool mLocked = false;
    bool mReplaced = false;
    math::Vector3 mSavedPosition;
    bool mAppearing = false;
    float mAppearProgress = 0.0f;
    float mAppearDelay = 0.0f;
    float mAppearDuration = 0.0f;
    bool mFromLeft = false;
};
