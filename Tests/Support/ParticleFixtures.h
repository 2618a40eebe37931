#pragma once

#include "Platform/Magic/Description.h"
#include "Tests/Support/LayoutFixture.h"
#include "Tests/Support/ParticleDescriptions.h"
#include "Tests/Support/RecordingRender.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace render
{
class ParticleEmitter;
class Render;
} // namespace render

namespace test
{

/// Deletes the particle system's atlas images, if it exists: they go while the render they
/// belong to exists.
void ReleaseParticleAtlases();

/// A disk test of the particle system: a started recording render (800 × 600) and particle
/// libraries written to "data/fx/fx2.ptc" beside their atlas images.
class ParticleFixture : public LayoutFixture
{
protected:
    /// Fresh services and the render started.
    void SetUp() override;
    /// Releases the particle system's atlas images while the render exists, then the services.
    void TearDown() override;
    /// Releases the atlas images, then restarts the services (DiskFixture::RestartEngine).
    void RestartEngine();

    /// Writes library as "data/fx/fx2.ptc" and each atlas image it names, but those in absent,
    /// as a copy of picture.png (8 × 8) in "data/fx/".
    void WriteEffects(const magic::LibraryDesc& library, const std::set<std::string>& absent = {}) const;
    /// Loads "data/fx/" + "fx2" through the particle system with the interpolation setting,
    /// making the atlas images through render (mRender when null).
    void LoadEffects(int interpolation = 1, render::Render* render = nullptr);
    /// A copy of the effect called name; a test failure when there is none.
    static std::unique_ptr<render::ParticleEmitter> Create(const std::string& name);
    /// The particles the library keeps alive for the emitter, drawn or not.
    static int LivingParticles(const render::ParticleEmitter& emitter);

    RecordingRender mRender;
};

} // namespace test
