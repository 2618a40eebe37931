#include "Tests/Benchmark/Sprites/EngineSprites.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Math/Color.h"
#include "Core/Render/Align.h"
#include "Core/Render/ClearFlag.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/Texture.h"
#include "Tests/Support/WindowRender.h"

#include <GL/gl.h>

#include <cstring>
#include <iostream>

namespace bench
{

/// The Direct3D 9 render, counting the device draws it replays and timing its present.
class EngineSprites::TimedRender : public render::RenderDX9
{
public:
    /// Forgets the last frame's counts.
    void StartFrame()
    {
        mDraws = 0;
        mPresent = 0.0;
    }

    /// Device draws since StartFrame.
    int Draws() const { return mDraws; }
    /// Milliseconds spent in the device's present since StartFrame.
    double PresentTime() const { return mPresent; }

protected:
    OBResultEnum DoPresent() override
    {
        const Clock::time_point start = Clock::now();
        const OBResultEnum result = RenderDX9::DoPresent();
        mPresent += Milliseconds(start, Clock::now());
        return result;
    }

    OBResultEnum DoDrawPrimitive(render::PrimitiveType type, unsigned first, unsigned count) override
    {
        ++mDraws;
        return RenderDX9::DoDrawPrimitive(type, first, count);
    }

    OBResultEnum DoDrawIndexedPrimitive(render::PrimitiveType type, unsigned indexSize, unsigned firstIndex,
                                        unsigned count, unsigned lowestVertex, unsigned vertexCount) override
    {
        ++mDraws;
        return RenderDX9::DoDrawIndexedPrimitive(type, indexSize, firstIndex, count, lowestVertex, vertexCount);
    }

private:
    int mDraws = 0;
    double mPresent = 0.0;
};

// ---------------------------------------------------------------------------------------------
// Construction and destruction

EngineSprites::EngineSprites()
{
    if (mWindow.Create(true, kWindowWidth, kWindowHeight) != OB_OK)
    {
        std::cerr << "engine: the window cannot be made\n";
        return;
    }
    mRender = std::make_unique<TimedRender>();
    if (mRender->InitRender(mWindow.Get(), test::PixelRenderParam(true, kWindowWidth, kWindowHeight)) != OB_OK)
    {
        std::cerr << "engine: the render cannot start\n";
        return;
    }
    mStarted = true;
}

EngineSprites::~EngineSprites()
{
    mPictures.clear();
    mTextures.clear();
    mRender.reset();
    mWindow.Destroy();
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool EngineSprites::Load(const SpriteScene& scene)
{
    mPictures.clear();
    mTextures.clear();
    if (!mStarted)
        return false;
    if (scene.Source() == PictureSource::Atlas)
    {
        mTextures.push_back(MakeTexture(scene.AtlasPixels()));
        if (!mTextures.back())
            return false;
        for (int index = 0; index < SpriteScene::kPictures; ++index)
        {
            base::ImageInfo info;
            info.rect = {0, 0, scene.Size(), scene.Size()};
            info.isAtlas = true;
            info.textureRect = {0.5f * static_cast<float>(index % 2), 0.5f * static_cast<float>(index / 2), 0.5f, 0.5f};
            mPictures.push_back(std::make_unique<render::Image>());
            mPictures.back()->SetTexture(mTextures.back().get(), info);
        }
        return true;
    }
    for (int index = 0; index < SpriteScene::kPictures; ++index)
    {
        std::unique_ptr<render::Texture> texture = MakeTexture(scene.Picture(index));
        if (!texture)
            return false;
        mPictures.push_back(std::make_unique<render::Image>(std::move(texture)));
    }
    return true;
}

bool EngineSprites::Frame(const std::vector<Sprite>& sprites, FrameTime& time)
{
    const Clock::time_point start = Clock::now();
    mRender->StartFrame();
    if (!mRender->BeginFrame() || mRender->BeginScene() != OB_OK)
    {
        std::cerr << "engine: the frame cannot begin\n";
        return false;
    }
    {
        render::Graphics graphics(mRender.get());
        math::Color background;
        background.SetARGB(kBackground);
        graphics.Clear(render::CLEAR_TARGET, background, 1.0f, 0);
        for (const Sprite& sprite : sprites)
            Draw(graphics, sprite);
    }
    if (mRender->EndScene() != OB_OK || mRender->Present() != OB_OK)
    {
        std::cerr << "engine: the frame cannot be recorded\n";
        return false;
    }
    const Clock::time_point recorded = Clock::now();
    if (mRender->ExecuteCommandBuffer() != OB_OK)
    {
        std::cerr << "engine: the frame's replay failed\n";
        return false;
    }
    const Clock::time_point replayed = Clock::now();
    glFinish();
    const Clock::time_point finished = Clock::now();
    time.record = Milliseconds(start, recorded);
    time.replay = Milliseconds(recorded, replayed) - mRender->PresentTime();
    time.present = mRender->PresentTime() + Milliseconds(replayed, finished);
    return true;
}

int EngineSprites::DrawsPerFrame() const
{
    return mRender ? mRender->Draws() : -1;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void EngineSprites::Draw(render::Graphics& graphics, const Sprite& sprite)
{
    auto draw = graphics.DrawImage(mPictures[sprite.picture].get());
    if (!sprite.Turned())
    {
        draw.Translate(sprite.x, sprite.y);
        return;
    }
    // As the game's effects turn and scale a picture: about its centre.
    const float half = static_cast<float>(mPictures[sprite.picture]->GetWidth()) * 0.5f;
    draw->SetAlign(render::ALIGN_HCENTER, render::ALIGN_VCENTER);
    draw.Scale(sprite.scale, sprite.scale).Rotate(sprite.angle).Translate(sprite.x + half, sprite.y + half);
}

std::unique_ptr<render::Texture> EngineSprites::MakeTexture(const PicturePixels& pixels)
{
    std::unique_ptr<render::Texture> texture;
    unsigned count = 0;
    int pitch = 0;
    void* memory = nullptr;
    const auto side = static_cast<unsigned>(pixels.size);
    if (mRender->CreateTexture(texture) != OB_OK || texture->InitDynamic(side, side) != OB_OK ||
        texture->Lock(count, pitch, memory) != OB_OK)
    {
        std::cerr << "engine: a texture of " << side << " pixels cannot be made\n";
        return nullptr;
    }
    for (unsigned y = 0; y < side; ++y)
        std::memcpy(static_cast<unsigned char*>(memory) + static_cast<std::size_t>(y) * pitch,
                    &pixels.values[static_cast<std::size_t>(y) * side], side * sizeof(std::uint32_t));
    if (texture->Unlock() != OB_OK)
        return nullptr;
    return texture;
}

} // namespace bench
