#pragma once

#include "Tests/Benchmark/Sprites/SpriteRenderer.h"

#include <SDL.h>

#include <vector>

namespace bench
{

/// SDL_Renderer on its OpenGL driver with batching on, in a window of its own: one
/// SDL_RenderCopyF a sprite (SDL_RenderCopyExF for a turned or scaled one), linear filtering (as
/// the engine samples), alpha blending.
class SdlSprites : public SpriteRenderer
{
public:
    /// Opens the window and makes the renderer; Started tells whether it worked.
    SdlSprites();
    /// Destroys the textures, the renderer and the window.
    ~SdlSprites() override;

    /// True when the window and an "opengl" renderer were made.
    bool Started() const { return mRenderer != nullptr; }

    /// "SDL_Renderer".
    std::string Name() const override { return "SDL_Renderer"; }
    /// Static textures of the scene's pictures, or of its atlas with the four source rectangles.
    bool Load(const SpriteScene& scene) override;
    /// One frame: the copies are the record part; SDL runs its queue in the present.
    bool Frame(const std::vector<Sprite>& sprites, FrameTime& time) override;
    /// Unknown: SDL does not tell.
    int DrawsPerFrame() const override { return -1; }

private:
    /// Queues one sprite's copy; SDL's result (0 when it worked).
    int Copy(const Sprite& sprite);
    void DropTextures();
    /// A blending texture of the pixels; null, reported, when SDL cannot make it.
    SDL_Texture* MakeTexture(const PicturePixels& pixels);

    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::vector<SDL_Texture*> mTextures;
    SDL_Texture* mPictureTextures[SpriteScene::kPictures] = {};
    SDL_Rect mSources[SpriteScene::kPictures] = {};
    float mSize = 0.0f;
};

} // namespace bench
