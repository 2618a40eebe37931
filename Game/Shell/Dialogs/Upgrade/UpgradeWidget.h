#pragma once

#include "Core/Widget/Widget.h"
#include "Core/Widget/WidgetMediator.h"

#include <memory>
#include <vector>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ViewportLayer;
}

class UpgradeIcon;
class UpgradeWidgetListener;

/// The upgrade shop's carousel ("data/gui/upgrade"): the seven upgrades' icons in a row, one
/// "tale" quarter apart, on the strip "icons/slide_box", which the player drags sideways. At the
/// release the row glides for 0.25 s so that the icon nearest to it stands in the middle (x 512);
/// of two equally near places the one further left of the row wins, and a row dragged beyond
/// either end comes back to it. Every frame the listener hears which kind stands in the middle
/// window 413..611, or 7 while none does. Icons whose middle leaves the strip are not drawn.
///
/// Positions are x in the "tale" element's space: the row's scroll is the x of the first icon.
class UpgradeWidget : public widget::Widget, public widget::WidgetMediator
{
public:
    /// The length of the glide after a release, in seconds.
    static constexpr float kSnapSeconds = 0.25f;
    /// The kind heard while no icon stands in the middle.
    static constexpr int kNoKind = 7;

    /// The carousel of folder's elements (the folder is not kept), telling listener (not owned;
    /// null: nobody) which kind is in the middle: its strip layer (owned) takes the presses, and
    /// the first icon stands in the middle. An upgrade's missing picture is logged and left out;
    /// a particle library without the effect "bonus_lg" leaves the icons without it (logged once).
    UpgradeWidget(file::ImageContainer& folder, UpgradeWidgetListener* listener);
    /// The icons go, then the strip with the widget.
    ~UpgradeWidget() override;

    /// The glide, the icons' effects and the layout; the listener hears the kind in the middle.
    OBResultEnum OnUpdate(float dt) override;
    /// The row follows the pointer from where it stood at the press.
    OBResultEnum OnCaptureMouseDrag(widget::MouseCapture& capture, const math::Vector3& point) override;
    /// Ends the capture and glides the row to the nearest place (Snap).
    OBResultEnum OnCaptureMouseUp(widget::MouseCapture& capture, const math::Vector3& point, int button) override;

    /// Puts the icons at their places, each shown while its middle lies on the strip, and tells
    /// the listener the kind in the middle.
    void LayoutIcons();
    /// Starts the glide of the row from where it stands to SnapTarget of it.
    void Snap();
    /// The place (a scroll) nearest to scroll at which one icon stands in the middle; of two
    /// equally near, the smaller.
    int SnapTarget(int scroll) const;

    /// The x of the first icon.
    int GetScroll() const { return mScroll; }
    /// The distance between two icons.
    int GetSpacing() const { return mSpacing; }
    /// True while the row glides.
    bool IsSnapping() const { return mSnapping; }
    /// The kind in the middle at the last layout, or kNoKind.
    int GetSelectedKind() const { return mSelected; }
    /// The icon of kind (0..6).
    const UpgradeIcon& GetIcon(int kind) const { return *mIcons.at(static_cast<std::size_t>(kind)); }
    /// The strip.
    layer::ViewportLayer* GetViewport() const { return mViewport; }

private:
    /// The seven icons, each with its own effect, and the strip's y.
    void BuildIcons(file::ImageContainer& folder);
    /// The icons at their places, shown while their middles lie on the strip.
    void PlaceIcons();
    /// True when x lies on the strip.
    bool IsOnStrip(int x) const;

    UpgradeWidgetListener* mListener;
    layer::ViewportLayer* mViewport = nullptr; ///< the widget's owned layer
    std::vector<std::unique_ptr<UpgradeIcon>> mIcons;
    int mSpacing = 0;
    int mScroll = 0;
    int mAnchor = 0; ///< the scroll a drag is measured from
    int mSelected = kNoKind;
    bool mSnapping = false;
    float mSnapFrom = 0.0f;
    float mSnapTo = 0.0f;
    float mSnapElapsed = 0.0f;
};
