#pragma once

#include "Core/Layer/Layer.h"
#include "Framework/GameControlHelper.h"

#include <string>

namespace layer
{
class ImageLayer;
class TextLayer;
} // namespace layer

/// The veil over a locked chapter of the level select: the layout's "lock_back" picture (which
/// also marks the area the level buttons stand in) and the "GUI" text "LevelSelectLock" over it,
/// neither taking the pointer. Paging onto a locked chapter fades the veil in, paging away fades
/// it out and hides it; its text changes with the chapter's title (Refresh), and fades with the
/// page (SetTextAlpha).
///
/// Whether a chapter is locked is the published player's progress's answer; without one every
/// chapter is locked.
class ClusterLock : public layer::Layer, public gui::GameControlHelper
{
public:
    /// A lock whose fades take fadeTime seconds; nothing to show until Init.
    explicit ClusterLock(float fadeTime);

    /// Builds the picture and the text from folder (not owned) for owner's frame, the picture
    /// listened to by listener, shown at once when chapter is locked. OB_FAIL (logged) when the
    /// layout lacks the picture or the text's element.
    OBResultEnum Init(file::ImageContainer* folder, widget::Widget* owner, layer::HitTestListener* listener,
                      int chapter);
    /// The page goes to chapter: the veil fades in when it is locked and was not, out when it is
    /// not and was.
    void SetCluster(int chapter);
    /// The page shows chapter: a locked one gets the veil and its text at once, an open one loses
    /// the text.
    void Refresh(int chapter);
    /// A step of the fade of dt seconds.
    void Update(float dt);
    /// The text's alpha: the veil's times factor (the page's).
    void SetTextAlpha(float factor);

    /// True while the chapter shown or paged to is locked.
    bool IsLocked() const { return mLocked; }
    /// How far the veil is in: 0 out, 1 in.
    float GetVeilAlpha() const { return mAlpha; }
    /// True while the veil fades in or out.
    bool IsFading() const { return mFadingIn || mFadingOut; }
    /// The veil's picture, or null before Init made it.
    layer::ImageLayer* GetVeil() const { return mVeil; }
    /// The veil's text, or null before Init made it.
    layer::TextLayer* GetText() const { return mText; }

private:
    /// Shows or hides the picture and the text.
    void SetShown(bool shown);

    layer::ImageLayer* mVeil = nullptr;
    layer::TextLayer* mText = nullptr;
    std::wstring mLockText;
    float mFadeTime;
    float mAlpha = 1.0f;
    bool mLocked = false;
    bool mFadingOut = false;
    bool mFadingIn = false;
};
