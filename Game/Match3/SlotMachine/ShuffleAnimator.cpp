#include "Game/Match3/SlotMachine/ShuffleAnimator.h"

#include "Core/Layer/ImageLayer.h"
#include "Core/Render/Image.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Common/DropLayer.h"
#include "Game/Match3/SlotMachine/ShuffleState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

constexpr int kStripTop = 106; ///< y of icon 0 at the start, and the lowest y an icon shows at
constexpr int kIconPitch = 35; ///< pixels between icons of the strip
constexpr float kMaxTime = 2.0f;

/// Width and height of layer's picture (0 without one).
void PictureSize(const layer::ImageLayer* layer, int& width, int& height)
{
    const render::Image* image = layer != nullptr ? layer->GetImage() : nullptr;
    width = image != nullptr ? static_cast<int>(image->GetWidth()) : 0;
    height = image != nullptr ? static_cast<int>(image->GetHeight()) : 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ShuffleAnimator::ShuffleAnimator(layer::Layer* parent, file::ImageContainer* layout, StopHandler onStopped)
    : mParent(parent), mOnStopped(std::move(onStopped))
{
    mWindow = gui::CreateImageLayer(layout, L"slot/slot_back/slot_back", parent).layer;
    if (mWindow == nullptr)
        return;
    mWindow->SetPosition(math::Vector3(0.0f, 0.0f, 0.0f));
    mWindow->SetVisible(false);
    PictureSize(mWindow, mWindowWidth, mWindowHeight);
    for (int k = 0; k < kStripIcons; ++k)
    {
        StripIcon icon;
        icon.layer = gui::CreateImageLayer(layout, KindIcon(k), mWindow).layer;
        PictureSize(icon.layer, icon.width, icon.height);
        mStrip.push_back(icon);
    }
}

ShuffleAnimator::~ShuffleAnimator()
{
    for (StripIcon& icon : mStrip)
        DropLayer(icon.layer);
    DropLayer(mWindow);
}

// ---------------------------------------------------------------------------------------------
// Spin

void ShuffleAnimator::Layout(unsigned value)
{
    mValue = value;
    if (mWindow != nullptr)
        mWindow->SetVisible(false);
    for (std::size_t k = 0; k < mStrip.size(); ++k)
    {
        if (mStrip[k].layer != nullptr)
            mStrip[k].layer->SetPosition(math::Vector3(static_cast<float>((mWindowWidth - mStrip[k].width) / 2),
                                                       static_cast<float>(kStripTop - kIconPitch * static_cast<int>(k)),
                                                       0.0f));
    }
    const int iconHeight = mStrip.empty() ? 0 : mStrip.front().height;
    mScrollDistance = (mWindowHeight - iconHeight) / 2 - (kStripTop - kIconPitch * static_cast<int>(value));
    mTimer = 0.0f;
    mScrollTime = 0.0f;
}

void ShuffleAnimator::StartSpin()
{
    if (mWindow != nullptr)
        mWindow->SetVisible(true);
    mState = std::make_unique<ShuffleState>(this);
    mSpinning = true;
    mStopped = false;
}

void ShuffleAnimator::StartFadeOut()
{
    if (auto* state = dynamic_cast<ShuffleState*>(mState.get()))
        state->StartFadeOut();
}

void ShuffleAnimator::EndSpin()
{
    if (mWindow != nullptr)
        mWindow->SetVisible(false);
    mState.reset();
    mSpinning = false;
}

void ShuffleAnimator::Update(float dt)
{
    if (mState != nullptr)
        mState->Update(dt);
}

void ShuffleAnimator::Advance(float dt)
{
    mScrollTime = std::min(mScrollTime + dt, kMaxTime);
    mTimer = std::min(mTimer + dt, kMaxTime);
    const float duration = GetScrollDuration();
    if (mScrollTime <= duration)
    {
        Scroll();
        return;
    }
    mScrollTime = duration;
    Scroll();
    if (mStopped)
        return;
    mStopped = true;
    if (mOnStopped)
        mOnStopped(this);
}

void ShuffleAnimator::Scroll()
{
    const float duration = GetScrollDuration();
    const int n =
        (duration > 0.0f ? static_cast<int>(mScrollTime * static_cast<float>(mScrollDistance) / duration) : 0) +
        kStripTop;
    for (std::size_t k = 0; k < mStrip.size(); ++k)
    {
        if (mStrip[k].layer == nullptr)
            continue;
        const int y = n - kIconPitch * static_cast<int>(k);
        mStrip[k].layer->SetY(static_cast<float>(y));
        mStrip[k].layer->SetVisible(y >= 0 && y <= kStripTop);
    }
}

void ShuffleAnimator::SetWindowAlpha(float alpha)
{
    if (mWindow != nullptr)
        mWindow->SetAlpha(alpha);
}

// ---------------------------------------------------------------------------------------------
// Queries

const wchar_t* ShuffleAnimator::KindIcon(int kind)
{
    static const wchar_t* const icons[] = {L"slot/icons/time_ico", L"slot/icons/luck_ico", L"slot/icons/score_ico",
                                           L"slot/icons/gem_ico"};
    return icons[kind & 3];
}

float ShuffleAnimator::GetScrollDuration() const
{
    return static_cast<float>(mValue) * 2.0f / static_cast<float>(kStripIcons);
}

int ShuffleAnimator::GetShownKind() const
{
    int best = -1;
    int bestDistance = 0;
    for (std::size_t k = 0; k < mStrip.size(); ++k)
    {
        const layer::ImageLayer* icon = mStrip[k].layer;
        if (icon == nullptr || !icon->IsVisible())
            continue;
        const int middle = static_cast<int>(icon->GetPosition().y) + mStrip[k].height / 2;
        const int distance = std::abs(middle - mWindowHeight / 2);
        if (best < 0 || distance < bestDistance)
        {
            best = static_cast<int>(k & 3u);
            bestDistance = distance;
        }
    }
    return best;
}
