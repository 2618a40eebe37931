#pragma once

#include "Core/Base/ImageInfo.h"

#include <memory>
#include <string>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
class Layer;
class ParticlesLayer;
} // namespace layer

namespace render
{
class ParticleEmitter;
}

/// One upgrade of the carousel: its inactive picture ("icons/inactive/<name>") away from the
/// middle and its active one ("icons/activ/<name>", with its looping effect) in the middle
/// window 413..611, each centred on a pivot of its own that stands at the icon's x. Towards the
/// middle the pictures grow; towards the strip's ends (x 90..255 and 769..934) the inactive
/// picture fades out. An icon whose x lies outside the strip shows nothing.
class UpgradeIcon
{
public:
    /// The first x of the middle window, where the active picture shows.
    static constexpr int kActiveFirst = 413;
    /// The last x of the middle window.
    static constexpr int kActiveLast = 611;
    /// The middle of the strip, where an icon is at its full size.
    static constexpr int kMiddle = 512;

    /// The icon of kind (0..6) under viewport: its two pivots and pictures from folder (not
    /// kept; a missing picture is logged and left out) and effect (taken over; null: none),
    /// which plays at the active picture's middle. Inactive, at x = half the active width.
    UpgradeIcon(layer::Layer& viewport, file::ImageContainer& folder, int kind,
                std::unique_ptr<render::ParticleEmitter> effect);
    /// Takes the pivots with the pictures and the effect out of the viewport and deletes them.
    ~UpgradeIcon();
    UpgradeIcon(const UpgradeIcon&) = delete;
    UpgradeIcon& operator=(const UpgradeIcon&) = delete;

    /// The name of the pictures of kind: "time", "lightning", "chain_light", "bomb",
    /// "chain_bomb", "slot", "luck"; empty for any other kind.
    static std::wstring KindName(int kind);

    /// Puts the icon at x: the inactive picture's fade, both pictures' sizes, and the active
    /// look inside the middle window, the inactive one outside it.
    void SetX(int x);
    /// Shows the active look (its effect playing) or the inactive one (its effect dying out).
    void SetActive(bool active);
    /// Shows the icon's look, or hides both pictures (the icon stands outside the strip).
    void SetVisible(bool visible);
    /// Advances the effect by dt seconds.
    void Update(float dt);

    /// The kind.
    int GetKind() const { return mKind; }
    /// The x of the pivots.
    int GetX() const { return mX; }
    /// True while the active look is shown.
    bool IsActiveShown() const;
    /// True while the inactive look is shown.
    bool IsInactiveShown() const;
    /// The inactive picture's alpha.
    float GetInactiveAlpha() const;
    /// The active picture's scale.
    float GetActiveScale() const;
    /// The inactive picture's scale.
    float GetInactiveScale() const;
    /// The effect, or null without one.
    render::ParticleEmitter* GetEffect() const;
    /// The smallest y of the active picture's layout element (0 without one).
    int GetActiveTop() const { return mActiveInfo != nullptr ? mActiveInfo->rect.y : 0; }

private:
    /// The pictures' visibility from the look and the clipping.
    void ApplyVisibility();
    /// The inactive pivot's alpha at x.
    void UpdateAlpha();
    /// Both pivots' scales at x.
    void UpdateScale();

    int mKind;
    int mX = 0;
    bool mActive = false;
    bool mClipped = false;
    std::unique_ptr<layer::Layer> mInactivePivot;
    std::unique_ptr<layer::Layer> mActivePivot;
    std::unique_ptr<layer::ImageLayer> mInactive;
    std::unique_ptr<layer::ImageLayer> mActiveImage;
    std::unique_ptr<layer::ParticlesLayer> mParticles;
    std::unique_ptr<base::ImageInfo> mInactiveInfo;
    std::unique_ptr<base::ImageInfo> mActiveInfo;
};
