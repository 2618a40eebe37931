#pragma once

#include "Tests/Benchmark/Sprites/SpriteRenderer.h"
#include "Tests/Support/TestWindow.h"

#include <memory>
#include <vector>

namespace render
{
class Graphics;
class Image;
class Texture;
} // namespace render

namespace bench
{

/// The engine: sprites drawn through a render::Graphics context (DrawImage, then Translate, or
/// centred, Scale, Rotate and Translate for turned sprites) on
/// render::RenderDX9 in an engine window, the frame run the way the game runs it (BeginFrame,
/// BeginScene, the draws, EndScene, Present, ExecuteCommandBuffer).
class EngineSprites : public SpriteRenderer
{
public:
    /// Opens the window and starts the render; Started tells whether it worked.
    EngineSprites();
    /// Drops the pictures, then the render, then the window.
    ~EngineSprites() override;

    /// True when the window and the render were made.
    bool Started() const { return mStarted; }

    /// "engine".
    std::string Name() const override { return "engine"; }
    /// Dynamic textures written with the scene's pixels: one picture over one texture each, or
    /// four pictures over the quadrants of one atlas texture.
    bool Load(const SpriteScene& scene) override;
    /// One frame; the record part is everything up to Present, the replay is
    /// ExecuteCommandBuffer without the device's present, which goes with glFinish.
    bool Frame(const std::vector<Sprite>& sprites, FrameTime& time) override;
    /// The device draws of the last frame's replay.
    int DrawsPerFrame() const override;

private:
    class TimedRender;

    /// Draws one sprite: translated, or turned and scaled about its centre the way the game's
    /// effects draw.
    void Draw(render::Graphics& graphics, const Sprite& sprite);
    /// A dynamic texture of the render holding pixels; null, reported, when it cannot be made.
    std::unique_ptr<render::Texture> MakeTexture(const PicturePixels& pixels);

    test::TestWindow mWindow;
    std::unique_ptr<TimedRender> mRender;
    std::vector<std::unique_ptr<render::Texture>> mTextures;
    std::vector<std::unique_ptr<render::Image>> mPictures;
    bool mStarted = false;
};

} // namespace bench
