#pragma once

#include "Core/Base/Result.h"
#include "Core/Resource/ResourcePtr.h"
#include "Tests/Support/FontFixture.h"

#include <memory>
#include <vector>

namespace render
{
class BMFont;
class Image;
class ParticleEmitter;
class Render;
} // namespace render

namespace test
{

class TempFolder;

/// The effect "sparks": every 100 ms a red spark of kSparkSize pixels leaves the emitter to the
/// right at kSparkSpeed pixels a second, drawn normally, and a green glow of kGlowSize pixels is
/// born on the emitter and stays there, drawn additively; both live 10 s. The first of each is
/// born 100 ms after the start. No spreads: every particle is where that says.
constexpr float kSparkSize = 6.0f;
/// See kSparkSize.
constexpr float kSparkSpeed = 200.0f;
/// See kSparkSize.
constexpr float kGlowSize = 8.0f;

/// The pictures, bitmap font and particle effect whole frames are drawn with, written into a
/// folder and loaded through a render:
/// - "pics/picture.png": picture.png (8 × 8 quadrants, see PicturePixel);
/// - "fonts/shapes.fnt" with its page "fonts/shapes.png": the glyphs of SceneGlyphs (size 20,
///   lines 20 pixels apart), "B" after "A" kerned by -1;
/// - "fx/scene.ptc" with its atlas "fx/atlas.png" (picture.png): the effect "sparks".
class SceneAssets
{
public:
    /// Nothing loaded.
    SceneAssets();
    /// Release.
    ~SceneAssets();
    SceneAssets(const SceneAssets&) = delete;
    SceneAssets& operator=(const SceneAssets&) = delete;

    /// Writes the files into folder, which must be the current folder, and loads them with
    /// render; OB_FAIL (logged by the engine) when one does not load.
    OBResultEnum Load(const TempFolder& folder, render::Render* render);
    /// Lets go of the picture, the font and the particle atlases: this must happen while the
    /// render exists.
    void Release();

    /// The picture; null before Load.
    render::Image* GetPicture() const { return mPicture.get(); }
    /// The font; null before Load.
    render::BMFont* GetFont() const;
    /// A copy of "sparks" at (x, y) with a fixed random mode, playing, advanced by seconds; null
    /// (logged) before Load.
    static std::unique_ptr<render::ParticleEmitter> CreateSparks(float x, float y, double seconds);

    /// The glyphs of the font: "A" and "B" (3 × 5 texels, 2 below the line's top, advance 4) and a
    /// space (advance 3).
    static const std::vector<GlyphShape>& SceneGlyphs();

private:
    std::unique_ptr<render::Image> mPicture;
    resource::ResourcePtr mFont;
};

} // namespace test
