#include "Game/Shell/Dialogs/LevelSelect/ClusterLock.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Math/StepTowards.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Shell/Kit/ShellFont.h"

namespace
{

constexpr int kTextFont = 42;
constexpr float kLetterSpacing = 2.0f;

/// True when chapter is locked for the published player; every chapter is without one.
bool IsChapterLocked(int chapter)
{
    const GameProfile* profile = GameProfile::Current();
    return profile == nullptr || profile->IsClusterLocked(chapter);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

ClusterLock::ClusterLock(float fadeTime) : mFadeTime(fadeTime)
{
}

OBResultEnum ClusterLock::Init(file::ImageContainer* folder, widget::Widget* owner, layer::HitTestListener* listener,
                               int chapter)
{
    GameControlHelper::Init(folder, owner, listener, this, false);
    if (OBResultEnum result = AddImageLayer(L"lock_back", MODE_NOT_HIT, nullptr, &mVeil); result != OB_OK)
        return result;
    const base::ImageInfo* area = folder != nullptr ? folder->GetImageInfo(L"unlock_txt") : nullptr;
    if (area == nullptr)
    {
        OB_LOG(L"The level select's layout has no element 'unlock_txt' for the text of a locked chapter\n");
        return OB_FAIL;
    }
    mLockText = gui::GetGuiText(L"LevelSelectLock");
    if (OBResultEnum result = AddTextLayer(GetShellFont(kTextFont), mLockText, MODE_NOT_HIT, nullptr, &mText);
        result != OB_OK)
        return result;
    render::TextLayout layout = mText->GetLayout();
    layout.maxWidth = static_cast<float>(area->rect.w);
    layout.letterSpacing = kLetterSpacing;
    mText->SetLayout(layout);
    mText->SetPosition({static_cast<float>(area->rect.x) + static_cast<float>(area->rect.w) * 0.5f,
                        static_cast<float>(area->rect.y) + static_cast<float>(area->rect.h) * 0.5f, 0.0f});
    mText->SnapToPixels();
    mLocked = IsChapterLocked(chapter);
    if (!mLocked)
    {
        // Out of sight and faded out, so that paging onto a locked chapter fades it in.
        mAlpha = 0.0f;
        SetShown(false);
        mVeil->SetAlpha(0.0f);
        mText->SetAlpha(0.0f);
        mText->SetText(std::wstring());
    }
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Public operations

void ClusterLock::SetCluster(int chapter)
{
    const bool locked = IsChapterLocked(chapter);
    if (locked == mLocked)
        return;
    mLocked = locked;
    mFadingIn = locked;
    mFadingOut = !locked;
    if (locked)
        SetShown(true);
}

void ClusterLock::Refresh(int chapter)
{
    mLocked = IsChapterLocked(chapter);
    if (mText == nullptr)
        return;
    if (!mLocked)
    {
        mText->SetText(std::wstring());
        return;
    }
    SetShown(true);
    mText->SetText(mLockText);
}

void ClusterLock::Update(float dt)
{
    if (!mFadingIn && !mFadingOut)
        return;
    // A fade time of 0 or less makes the fade instant.
    const float step = mFadeTime > 0.0f ? dt / mFadeTime : 1.0f;
    if (math::StepTowards(mAlpha, step, mFadingIn ? 1.0f : 0.0f))
    {
        if (mFadingOut)
            SetShown(false);
        mFadingIn = false;
        mFadingOut = false;
    }
    if (mVeil != nullptr)
        mVeil->SetAlpha(mAlpha);
}

void ClusterLock::SetTextAlpha(float factor)
{
    if (mText != nullptr)
        mText->SetAlpha(mAlpha * factor);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void ClusterLock::SetShown(bool shown)
{
    if (mVeil != nullptr)
        mVeil->SetVisible(shown);
    if (mText != nullptr)
        mText->SetVisible(shown);
}
