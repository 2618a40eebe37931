#include "Core/Layer/ParticlesLayer.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/ParticleEmitter.h"
#include "Tests/Support/RecordedFrame.h"
#include "Tests/Support/RecordingRender.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// The emitters here have no library effect: they draw nothing, but the layer's frame around
// them runs. Deleting an owned emitter twice or never shows under the sanitizers.

TEST(ParticlesLayerTest, AnOwnedEmitterIsDeletedWhenReplacedOrWithTheLayer)
{
    auto* first = new render::ParticleEmitter;
    auto* second = new render::ParticleEmitter;
    render::ParticleEmitter borrowed;
    {
        layer::ParticlesLayer particles;
        particles.SetEmitter(first, true);
        particles.SetEmitter(first, true);      // the same one again: kept
        particles.SetEmitter(second, true);     // first is deleted here
        particles.SetEmitter(&borrowed, false); // second is deleted here
        EXPECT_EQ(particles.GetEmitter(), &borrowed);
        particles.SetEmitter(new render::ParticleEmitter, true); // deleted with the layer
    }
}

TEST(ParticlesLayerTest, ParticlesBlendByAlphaEvenOnAnAdditiveLayer)
{
    test::RecordingRender render;
    ASSERT_EQ(render.Start(64, 64), OB_OK);
    render::ParticleEmitter emitter;
    layer::ParticlesLayer particles;
    particles.SetEmitter(&emitter, false);
    particles.SetAdditive(true);
    test::RecordFrame(render,
                      [&](render::Graphics& graphics)
                      {
                          graphics.SetBlendMode(2);
                          EXPECT_EQ(particles.Draw(&graphics), OB_OK);
                          EXPECT_EQ(graphics.GetBlendMode(), 1);
                      });
}

} // namespace
