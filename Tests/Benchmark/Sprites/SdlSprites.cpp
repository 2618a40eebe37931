#include "Tests/Benchmark/Sprites/SdlSprites.h"

#include <GL/gl.h>

#include <cstring>
#include <iostream>

namespace bench
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

SdlSprites::SdlSprites()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        std::cerr << "SDL_Renderer: " << SDL_GetError() << "\n";
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    mWindow = SDL_CreateWindow("SDL_Renderer sprites", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWindowWidth,
                               kWindowHeight, SDL_WINDOW_OPENGL);
    if (mWindow != nullptr)
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    if (mRenderer == nullptr || SDL_GetRendererInfo(mRenderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0)
    {
        std::cerr << "SDL_Renderer: no opengl renderer: " << SDL_GetError() << "\n";
        if (mRenderer != nullptr)
            SDL_DestroyRenderer(mRenderer);
        mRenderer = nullptr;
    }
}

SdlSprites::~SdlSprites()
{
    DropTextures();
    if (mRenderer != nullptr)
        SDL_DestroyRenderer(mRenderer);
    if (mWindow != nullptr)
        SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool SdlSprites::Load(const SpriteScene& scene)
{
    DropTextures();
    if (mRenderer == nullptr)
        return false;
    const int size = scene.Size();
    mSize = static_cast<float>(size);
    if (scene.Source() == PictureSource::Atlas)
    {
        SDL_Texture* atlas = MakeTexture(scene.AtlasPixels());
        for (int index = 0; index < SpriteScene::kPictures; ++index)
        {
            mPictureTextures[index] = atlas;
            mSources[index] = {(index % 2) * size, (index / 2) * size, size, size};
        }
        return atlas != nullptr;
    }
    for (int index = 0; index < SpriteScene::kPictures; ++index)
    {
        mPictureTextures[index] = MakeTexture(scene.Picture(index));
        mSources[index] = {0, 0, size, size};
        if (mPictureTextures[index] == nullptr)
            return false;
    }
    return true;
}

bool SdlSprites::Frame(const std::vector<Sprite>& sprites, FrameTime& time)
{
    const Clock::time_point start = Clock::now();
    SDL_SetRenderDrawColor(mRenderer, (kBackground >> 16) & 0xFF, (kBackground >> 8) & 0xFF, kBackground & 0xFF, 0xFF);
    SDL_RenderClear(mRenderer);
    for (const Sprite& sprite : sprites)
    {
        if (Copy(sprite) != 0)
        {
            std::cerr << "SDL_Renderer: " << SDL_GetError() << "\n";
            return false;
        }
    }
    const Clock::time_point queued = Clock::now();
    SDL_RenderPresent(mRenderer);
    glFinish();
    time.record = Milliseconds(start, queued);
    time.replay = 0.0;
    time.present = Milliseconds(queued, Clock::now());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

int SdlSprites::Copy(const Sprite& sprite)
{
    SDL_Texture* texture = mPictureTextures[sprite.picture];
    const SDL_Rect* source = &mSources[sprite.picture];
    if (!sprite.Turned())
    {
        const SDL_FRect target{sprite.x, sprite.y, mSize, mSize};
        return SDL_RenderCopyF(mRenderer, texture, source, &target);
    }
    // Turned about the centre of the target, which keeps the box's centre.
    const float half = mSize * 0.5f;
    const float side = mSize * sprite.scale;
    const SDL_FRect target{sprite.x + half - side * 0.5f, sprite.y + half - side * 0.5f, side, side};
    return SDL_RenderCopyExF(mRenderer, texture, source, &target, sprite.angle * 57.29577951308232, nullptr,
                             SDL_FLIP_NONE);
}

void SdlSprites::DropTextures()
{
    for (SDL_Texture* texture : mTextures)
        SDL_DestroyTexture(texture);
    mTextures.clear();
    std::fill(std::begin(mPictureTextures), std::end(mPictureTextures), nullptr);
}

SDL_Texture* SdlSprites::MakeTexture(const PicturePixels& pixels)
{
    SDL_Texture* texture =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.size, pixels.size);
    if (texture == nullptr ||
        SDL_UpdateTexture(texture, nullptr, pixels.values.data(),
                          pixels.size * static_cast<int>(sizeof(std::uint32_t))) != 0 ||
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND) != 0)
    {
        std::cerr << "SDL_Renderer: a texture cannot be made: " << SDL_GetError() << "\n";
        if (texture != nullptr)
            SDL_DestroyTexture(texture);
        return nullptr;
    }
    mTextures.push_back(texture);
    return texture;
}

} // namespace bench
