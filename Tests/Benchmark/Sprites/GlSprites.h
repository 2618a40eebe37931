#pragma once

#include "Tests/Benchmark/Sprites/SpriteRenderer.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace bench
{

/// A minimal batching loop on raw OpenGL 3.3 core in a window of its own: four vertices a
/// sprite (position, texture coordinates, colour) written into one array and uploaded with one
/// glBufferData a frame, a fixed index buffer of quads, one glDrawElements per run of sprites
/// of one texture, linear filtering, alpha blending.
class GlSprites : public SpriteRenderer
{
public:
    /// Opens the window and makes the context, program and buffers; Started tells whether it
    /// worked.
    GlSprites();
    /// Deletes the OpenGL objects, the context and the window.
    ~GlSprites() override;

    /// True when everything was made.
    bool Started() const { return mProgram != 0; }

    /// "raw OpenGL".
    std::string Name() const override { return "raw OpenGL"; }
    /// Textures of the scene's pictures, or of its atlas with the four texture rectangles; an
    /// index buffer of quads for the scene's sprite count.
    bool Load(const SpriteScene& scene) override;
    /// One frame: filling the vertices is the record part, the upload and the draws the
    /// replay.
    bool Frame(const std::vector<Sprite>& sprites, FrameTime& time) override;
    /// The glDrawElements calls of the last frame.
    int DrawsPerFrame() const override { return mDraws; }

private:
    /// One vertex: 20 bytes.
    struct Vertex
    {
        float x, y;
        float u, v;
        std::uint32_t colour; ///< RGBA bytes in memory order
    };

    bool MakeCurrent() const;
    bool MakeProgram();
    void DropTextures();
    /// A texture of the pixels; 0, reported, when OpenGL cannot make it.
    unsigned MakeTexture(const PicturePixels& pixels);
    void FillVertices(const std::vector<Sprite>& sprites);
    void DrawRuns(const std::vector<Sprite>& sprites);

    SDL_Window* mWindow = nullptr;
    SDL_GLContext mContext = nullptr;
    unsigned mProgram = 0;
    int mScaleLocation = -1;
    unsigned mVertexArray = 0;
    unsigned mVertexBuffer = 0;
    unsigned mIndexBuffer = 0;
    std::vector<unsigned> mTextures;
    unsigned mPictureTextures[SpriteScene::kPictures] = {};
    float mTexCoords[SpriteScene::kPictures][4] = {}; ///< u0, v0, u1, v1 of each picture
    float mSize = 0.0f;
    std::vector<Vertex> mVertices;
    int mDraws = 0;
};

} // namespace bench
