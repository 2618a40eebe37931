#include "Game/Shell/Dialogs/Upgrade/UpgradeWidget.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/Rect.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ViewportLayer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/ParticleSystem.h"
#include "Core/Widget/MouseCapture.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeIcon.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeWidgetListener.h"

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr int kKinds = 7;
constexpr int kDesignWidth = 1024; ///< the "tale" width the carousel is laid out for
constexpr int kFirstOffset = 256;  ///< the first icon starts this far right of one spacing
constexpr const char* kEffect = "bonus_lg";

/// The rectangle of element name of folder; fallback (logged) when the layout lacks it.
base::Rect ElementOr(file::ImageContainer& folder, const std::wstring& name, const base::Rect& fallback)
{
    if (const base::ImageInfo* info = folder.GetImageInfo(name))
        return info->rect;
    OB_LOG(L"The upgrade carousel's layout has no element '%s'; it is laid out for a 1024-wide shop\n", name);
    return fallback;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

UpgradeWidget::UpgradeWidget(file::ImageContainer& folder, UpgradeWidgetListener* listener)
    : widget::WidgetMediator(this), mListener(listener)
{
    SetListener(this, true);
    SetCaptureOnPress(true);
    const base::Rect tale = ElementOr(folder, L"tale", base::Rect{0, 0, kDesignWidth, 0});
    const base::Rect strip = ElementOr(folder, L"icons/slide_box", base::Rect{0, 0, kDesignWidth, 0});
    mViewport = new layer::ViewportLayer(nullptr, base::Rect{strip.x, 0, strip.w, strip.h});
    mViewport->SetHitTestListener(static_cast<widget::WidgetHitTestListener*>(this));
    SetLayer(mViewport, true, true);
    mSpacing = tale.w / 4;
    mScroll = mAnchor = mSpacing + kFirstOffset;
    BuildIcons(folder);
    PlaceIcons();
}

UpgradeWidget::~UpgradeWidget()
{
    mIcons.clear();
}

// ---------------------------------------------------------------------------------------------
// Frames and the pointer

OBResultEnum UpgradeWidget::OnUpdate(float dt)
{
    if (mSnapping)
    {
        mSnapElapsed = std::min(kSnapSeconds, mSnapElapsed + dt);
        const float value = mSnapFrom + (mSnapTo - mSnapFrom) * mSnapElapsed / kSnapSeconds;
        mScroll = mAnchor = static_cast<int>(value);
        mSnapping = mSnapElapsed < kSnapSeconds;
    }
    for (const std::unique_ptr<UpgradeIcon>& icon : mIcons)
        icon->Update(dt);
    LayoutIcons();
    return OB_OK;
}

OBResultEnum UpgradeWidget::OnCaptureMouseDrag(widget::MouseCapture& capture, const math::Vector3& point)
{
    if (OBResultEnum result = WidgetListener::OnCaptureMouseDrag(capture, point); result != OB_OK)
        return result;
    mScroll = static_cast<int>(point.x - capture.GetPressPoint().x) + mAnchor;
    return OB_OK;
}

OBResultEnum UpgradeWidget::OnCaptureMouseUp(widget::MouseCapture& capture, const math::Vector3& point, int button)
{
    if (OBResultEnum result = WidgetListener::OnCaptureMouseUp(capture, point, button); result != OB_OK)
        return result;
    Snap();
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Layout and the glide

void UpgradeWidget::LayoutIcons()
{
    PlaceIcons();
    mSelected = kNoKind;
    for (const std::unique_ptr<UpgradeIcon>& icon : mIcons)
    {
        if (icon->GetX() >= UpgradeIcon::kActiveFirst && icon->GetX() <= UpgradeIcon::kActiveLast)
            mSelected = icon->GetKind();
    }
    if (mListener != nullptr)
        mListener->SelectKind(mSelected);
}

void UpgradeWidget::Snap()
{
    mSnapFrom = static_cast<float>(mScroll);
    mSnapTo = static_cast<float>(SnapTarget(mScroll));
    mSnapElapsed = 0.0f;
    mSnapping = true;
}

int UpgradeWidget::SnapTarget(int scroll) const
{
    // The places put icon k in the middle, from the last icon's (the row furthest left) to the
    // first's; the first of two equally near wins.
    int best = UpgradeIcon::kMiddle - (kKinds - 1) * mSpacing;
    for (int k = kKinds - 2; k >= 0; --k)
    {
        const int place = UpgradeIcon::kMiddle - k * mSpacing;
        if (std::abs(scroll - place) < std::abs(scroll - best))
            best = place;
    }
    return best;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void UpgradeWidget::BuildIcons(file::ImageContainer& folder)
{
    render::ParticleSystem* particles = render::ParticleSystem::Instance();
    const bool hasEffect = particles->GetTemplate(kEffect) != nullptr;
    if (!hasEffect)
        OB_LOG(L"The upgrade carousel's effect 'bonus_lg' is not in the particle library; the icons have none\n");
    int top = 0;
    for (int kind = 0; kind < kKinds; ++kind)
    {
        auto icon = std::make_unique<UpgradeIcon>(*mViewport, folder, kind,
                                                  hasEffect ? particles->CreateEmitter(kEffect) : nullptr);
        top = kind == 0 ? icon->GetActiveTop() : std::min(top, icon->GetActiveTop());
        mIcons.push_back(std::move(icon));
    }
    mViewport->SetY(static_cast<float>(top));
}

void UpgradeWidget::PlaceIcons()
{
    for (std::size_t i = 0; i < mIcons.size(); ++i)
    {
        const int x = static_cast<int>(i) * mSpacing + mScroll;
        mIcons[i]->SetX(x);
        mIcons[i]->SetVisible(IsOnStrip(x));
    }
}

bool UpgradeWidget::IsOnStrip(int x) const
{
    const float left = mViewport->GetRectX();
    return static_cast<float>(x) >= left && static_cast<float>(x) <= left + mViewport->GetRectWidth();
}
