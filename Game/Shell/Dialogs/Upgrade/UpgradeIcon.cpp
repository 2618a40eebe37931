#include "Game/Shell/Dialogs/Upgrade/UpgradeIcon.h"

#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/Layer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Framework/LayoutLayers.h"

#include <array>

namespace
{

constexpr int kFadeLeftFirst = 90;   ///< left of the strip the inactive picture is gone from here
constexpr int kFadeLeftLast = 255;   ///< and whole from the next x on
constexpr int kFadeRightFirst = 769; ///< right of the strip it fades from here
constexpr int kFadeRightLast = 934;  ///< and is gone here
constexpr float kFadeWidth = 166.0f;
constexpr int kGrowth = 256; ///< the pictures grow over this distance towards the middle
constexpr int kLooping = 1;

constexpr std::array<const wchar_t*, 7> kKindNames = {L"time",       L"lightning", L"chain_light", L"bomb",
                                                      L"chain_bomb", L"slot",      L"luck"};

/// The width of info's element as a float; 0 without one.
float WidthOf(const std::unique_ptr<base::ImageInfo>& info)
{
    return info != nullptr ? static_cast<float>(info->rect.w) : 0.0f;
}

/// The height of info's element as a float; 0 without one.
float HeightOf(const std::unique_ptr<base::ImageInfo>& info)
{
    return info != nullptr ? static_cast<float>(info->rect.h) : 0.0f;
}

/// The picture of element name of folder under pivot, centred on it, never hit, hidden; null
/// (logged where it fails) without one. info gets the element.
std::unique_ptr<layer::ImageLayer> MakePicture(file::ImageContainer& folder, const std::wstring& name,
                                               layer::Layer& pivot, std::unique_ptr<base::ImageInfo>& info)
{
    gui::LayoutLayer<layer::ImageLayer> made = gui::CreateImageLayer(&folder, name, &pivot);
    std::unique_ptr<layer::ImageLayer> picture(made.layer);
    info = std::move(made.info);
    if (picture == nullptr)
        return nullptr;
    picture->SetPosition({-WidthOf(info) / 2.0f, -HeightOf(info) / 2.0f, 0.0f});
    picture->SetHitTestable(false);
    picture->SetVisible(false);
    return picture;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

UpgradeIcon::UpgradeIcon(layer::Layer& viewport, file::ImageContainer& folder, int kind,
                         std::unique_ptr<render::ParticleEmitter> effect)
    : mKind(kind), mInactivePivot(std::make_unique<layer::Layer>()), mActivePivot(std::make_unique<layer::Layer>()),
      mParticles(std::make_unique<layer::ParticlesLayer>())
{
    viewport.AddChild(mInactivePivot.get());
    viewport.AddChild(mActivePivot.get());
    const std::wstring name = KindName(kind);
    mInactive = MakePicture(folder, L"icons/inactive/" + name, *mInactivePivot, mInactiveInfo);
    mActiveImage = MakePicture(folder, L"icons/activ/" + name, *mActivePivot, mActiveInfo);
    const float activeWidth = WidthOf(mActiveInfo);
    const float activeHeight = HeightOf(mActiveInfo);
    mInactivePivot->SetY(activeHeight / 2.0f);
    mActivePivot->SetY(activeHeight / 2.0f);
    if (effect != nullptr)
    {
        effect->SetLoopMode(kLooping);
        effect->SetPosition(activeWidth * 0.5f, activeHeight * 0.5f, 0);
        mParticles->SetEmitter(effect.release(), true);
    }
    if (mActiveImage != nullptr)
        mActiveImage->AddChild(mParticles.get());
    SetX(static_cast<int>(activeWidth) / 2);
}

UpgradeIcon::~UpgradeIcon()
{
    // The layers leave their parents as they go; the pivots go last, out of the viewport.
    mParticles.reset();
    mActiveImage.reset();
    mInactive.reset();
    layer::Layer::RemoveFromParent(mActivePivot.get());
    layer::Layer::RemoveFromParent(mInactivePivot.get());
}

std::wstring UpgradeIcon::KindName(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(kKindNames.size()))
        return std::wstring();
    return kKindNames[static_cast<std::size_t>(kind)];
}

// ---------------------------------------------------------------------------------------------
// Place and look

void UpgradeIcon::SetX(int x)
{
    mX = x;
    mInactivePivot->SetX(static_cast<float>(x));
    mActivePivot->SetX(static_cast<float>(x));
    UpdateAlpha();
    UpdateScale();
    SetActive(x >= kActiveFirst && x <= kActiveLast);
}

void UpgradeIcon::SetActive(bool active)
{
    mActive = active;
    render::ParticleEmitter* effect = GetEffect();
    // An effect that is not playing has nothing to let die out.
    if (effect != nullptr && active)
        effect->SetState(render::ParticleEmitter::STATE_PLAYING);
    else if (effect != nullptr && effect->GetState() == render::ParticleEmitter::STATE_PLAYING)
        effect->SetState(render::ParticleEmitter::STATE_INTERRUPTED);
    ApplyVisibility();
}

void UpgradeIcon::SetVisible(bool visible)
{
    mClipped = !visible;
    ApplyVisibility();
}

void UpgradeIcon::Update(float dt)
{
    if (render::ParticleEmitter* effect = GetEffect())
        effect->Update(dt);
}

bool UpgradeIcon::IsActiveShown() const
{
    return mActiveImage != nullptr && mActiveImage->IsVisible();
}

bool UpgradeIcon::IsInactiveShown() const
{
    return mInactive != nullptr && mInactive->IsVisible();
}

float UpgradeIcon::GetInactiveAlpha() const
{
    return mInactivePivot->GetAlpha();
}

float UpgradeIcon::GetActiveScale() const
{
    return mActivePivot->GetScale().x;
}

float UpgradeIcon::GetInactiveScale() const
{
    return mInactivePivot->GetScale().x;
}

render::ParticleEmitter* UpgradeIcon::GetEffect() const
{
    return mParticles->GetEmitter();
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void UpgradeIcon::ApplyVisibility()
{
    if (mActiveImage != nullptr)
        mActiveImage->SetVisible(!mClipped && mActive);
    if (mInactive != nullptr)
        mInactive->SetVisible(!mClipped && !mActive);
}

void UpgradeIcon::UpdateAlpha()
{
    float alpha = 1.0f;
    if (mX >= kFadeLeftFirst && mX <= kFadeLeftLast)
        alpha = 1.0f - static_cast<float>(kGrowth - mX) / kFadeWidth;
    else if (mX >= kFadeRightFirst && mX <= kFadeRightLast)
        alpha = static_cast<float>(kFadeRightLast - mX) / kFadeWidth;
    mInactivePivot->SetAlpha(alpha);
}

void UpgradeIcon::UpdateScale()
{
    const float activeHeight = HeightOf(mActiveInfo);
    const float ratio = activeHeight > 0.0f ? HeightOf(mInactiveInfo) / activeHeight : 1.0f;
    float active = ratio;
    float inactive = 1.0f;
    if (mX == kMiddle)
    {
        active = 1.0f;
    }
    else if (mX > kMiddle - kGrowth && mX < kMiddle)
    {
        const float e = static_cast<float>(mX - (kMiddle - kGrowth)) / static_cast<float>(kGrowth);
        active = ratio + (1.0f - ratio) * e;
        inactive = 1.0f + (1.0f - ratio) * e;
    }
    else if (mX > kMiddle && mX < kMiddle + kGrowth)
    {
        const float e = static_cast<float>(mX - kMiddle) / static_cast<float>(kGrowth);
        active = 1.0f - (1.0f - ratio) * e;
        inactive = 1.0f + (1.0f - ratio) * (1.0f - e);
    }
    mActivePivot->SetScale({active, active, 1.0f});
    mInactivePivot->SetScale({inactive, inactive, 1.0f});
}
