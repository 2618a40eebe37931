#pragma once

#include "Game/Match3/Common/LayerHolder.h"

#include <memory>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
class ParticlesLayer;
class ProgressLayer;
} // namespace layer

namespace render
{
class ParticleEmitter;
}

/// One of the level summary's three stars: its outline ("end/star<n>/in") and its fill
/// ("end/star<n>/ac"), which fills from the bottom up over a range of units. A full star sparkles
/// ("star") and glows ("btn_over_2") at its centre; a missing effect is no effect. The star owns
/// its layers and effects.
class SummaryStar
{
public:
    /// Star number (1..3) of layout (not owned) under parent, empty, filling over min..max.
    SummaryStar(file::ImageContainer* layout, layer::Layer* parent, int number, unsigned min, unsigned max);
    /// Deletes the effects' layers, the fill, the outline, then the effects.
    ~SummaryStar();
    SummaryStar(const SummaryStar&) = delete;
    SummaryStar& operator=(const SummaryStar&) = delete;

    /// Advances both effects by dt.
    void Update(float dt);
    /// Fills the star with units (kept within its range); when it is full, both effects play.
    /// Returns the units beyond the star's top, for the next star.
    unsigned Fill(unsigned units);

    /// The top of the fill's range.
    unsigned GetMax() const;
    /// The outline.
    layer::ImageLayer* GetOutline() const { return mOutline.Get(); }
    /// The fill.
    layer::ProgressLayer* GetFill() const { return mFill.Get(); }
    /// The sparkle, or null when the effect is missing.
    render::ParticleEmitter* GetSparkle() const { return mSparkle.get(); }
    /// The glow, or null when the effect is missing.
    render::ParticleEmitter* GetGlow() const { return mGlow.get(); }

private:
    /// Shows emitter (when any) in a new layer at the fill's place, on top of the fill's children.
    void Show(render::ParticleEmitter* emitter, int loopMode, float width, float height,
              LayerHolder<layer::ParticlesLayer>& shown);

    std::unique_ptr<render::ParticleEmitter> mSparkle;
    std::unique_ptr<render::ParticleEmitter> mGlow;
    LayerHolder<layer::ImageLayer> mOutline;
    LayerHolder<layer::ProgressLayer> mFill;
    LayerHolder<layer::ParticlesLayer> mGlowLayer;
    LayerHolder<layer::ParticlesLayer> mSparkleLayer;
};
