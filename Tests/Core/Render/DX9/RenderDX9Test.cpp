#include "Core/Render/DX9/RenderDX9.h"
#include "Core/App/Window.h"
#include "Core/Base/ImageInfo.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Math/Color.h"
#include "Core/Render/BufferDoubleCache.h"
#include "Core/Render/ClearFlag.h"
#include "Core/Render/DX9/TextureDX9.h"
#include "Core/Render/DX9/VertexBufferImplDX9.h"
#include "Core/Render/ImageDataRaw.h"
#include "Core/Render/IndexBuffer.h"
#include "Core/Render/RenderTarget.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/SVertexGeom.h"
#include "Core/Render/Shader.h"
#include "Core/Render/ShaderTextured.h"
#include "Core/Render/VertexBuffer.h"
#include "Platform/D3D9/IDirect3DDevice9.h"
#include "Platform/D3D9/IDirect3DSurface9.h"
#include "Platform/D3D9/IDirect3DTexture9.h"
#include "Platform/D3D9/TestHooks.h"
#include "Platform/Win32/Messages.h"
#include "Platform/Win32/Timing.h"
#include "Tests/Support/DeviceFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/SdlEvents.h"
#include "Tests/Support/TestWindow.h"
#include "Tests/Support/WindowRender.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test
{
namespace
{

using Lines = std::vector<std::wstring>;

constexpr unsigned kWidth = 64;
constexpr unsigned kHeight = 48;
constexpr unsigned kTargetSide = 8;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kYellow = 0xFFFFFF00;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

/// The log lines of a loss that the frame loop sees, up to the reset that ends it.
const Lines kLossAndReset = {L"RenderDX9::LostDevice()\n", L"RenderDX9::ResetDevice()\n", L"\tD3D_OK\n",
                             L"RenderDX9::InitDeviceState()\n"};

math::Color ColorOf(std::uint32_t argb)
{
    const auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
    return math::Color(channel(16), channel(8), channel(0), channel(24));
}

/// A window of the Win32 stand-in (kWidth × kHeight client pixels) with a RenderDX9 in it,
/// helpers that record frames the way the drawing context does, the log captured and the
/// renderer's sleeps counted instead of waited.
class RenderDX9Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        win32::test::SetSleepHook([this](win32::DWORD milliseconds) { mSleeps.push_back(milliseconds); });
    }

    void TearDown() override
    {
        mTarget.reset();
        mPicture.reset();
        mRender.reset();
        mWindow.Destroy();
        win32::test::SetSleepHook({});
        d3d9::RefuseVertexProcessing(0);
        d3d9::ForceDeviceCaps(nullptr);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    /// The window (made on first use) and a new render started in it.
    OBResultEnum Start(bool windowed)
    {
        if (mWindow.Get() == nullptr && mWindow.Create(windowed, kWidth, kHeight) != OB_OK)
        {
            ADD_FAILURE() << "the window cannot be created";
            return OB_FAIL;
        }
        mRender = std::make_unique<render::RenderDX9>();
        return mRender->InitRender(mWindow.Get(), PixelRenderParam(windowed, kWidth, kHeight));
    }

    /// Tells the window the application was (de)activated, as the system would, without the
    /// device hearing of it.
    void ActivateApplication(bool active)
    {
        win32::MSG msg{};
        msg.hwnd = mWindow->GetHandle();
        msg.message = win32::WM_ACTIVATEAPP;
        msg.wParam = active ? 1 : 0;
        win32::DispatchMessageW(&msg);
    }

    /// The off-screen target (kTargetSide pixels square) and a managed 2 × 2 picture of red,
    /// green / blue, white texels.
    void MakeObjects()
    {
        ASSERT_EQ(mRender->CreateRenderTarget(kTargetSide, kTargetSide, mTarget, true), OB_OK);
        const std::uint32_t texels[4] = {kRed, kGreen, kBlue, kWhite}; // little-endian, as the layer holds them
        std::string bytes(sizeof texels, '\0');
        std::memcpy(bytes.data(), texels, sizeof texels);
        base::MemoryStream stream(bytes.data(), static_cast<unsigned>(bytes.size()));
        render::ImageDataRaw data(base::ImageInfo(L"picture", base::Rect(0, 0, 2, 2), 255, 0, true, true, 1.0f));
        ASSERT_EQ(data.Load(&stream, L""), OB_OK);
        ASSERT_EQ(mRender->CreateTexture(mPicture), OB_OK);
        ASSERT_EQ(mPicture->InitFromImageData(&data), OB_OK);
    }

    render::Texture* Target() const { return mTarget->GetTexture(); }

    /// One frame around body; false when the device was not ready and the frame was skipped.
    bool Frame(const std::function<void()>& body, OBResultEnum replay = OB_OK)
    {
        if (!mRender->BeginFrame())
            return false;
        EXPECT_EQ(mRender->BeginScene(), OB_OK);
        body();
        EXPECT_EQ(mRender->EndScene(), OB_OK);
        EXPECT_EQ(mRender->Present(), OB_OK);
        EXPECT_EQ(mRender->ExecuteCommandBuffer(), replay);
        return true;
    }

    /// The frame every drawing test checks: the target cleared green with a red square at
    /// (2, 2)-(6, 6); the back buffer cleared blue, a yellow rectangle (4, 4)-(12, 10), the
    /// picture at (40, 8) and the target at (16, 24).
    void DrawScene()
    {
        Clear(Target(), kGreen);
        FillRect(Target(), 2, 2, 6, 6, kRed);
        Clear(nullptr, kBlue);
        FillRect(nullptr, 4, 4, 12, 10, kYellow);
        DrawImage(nullptr, mPicture.get(), 40, 8, 42, 10);
        DrawImage(nullptr, Target(), 16, 24, 24, 32);
    }

    /// Checks the back buffer for what DrawScene drew.
    void ExpectScene()
    {
        const SurfacePixels p = ReadBackBuffer();
        ASSERT_EQ(p.width, kWidth);
        const struct
        {
            unsigned x, y;
            std::uint32_t colour;
        } expected[] = {
            {0, 0, kBlue},  {4, 4, kYellow}, {11, 9, kYellow}, {3, 4, kBlue},    {12, 9, kBlue},  {11, 10, kBlue},
            {40, 8, kRed},  {41, 8, kGreen}, {40, 9, kBlue},   {41, 9, kWhite},  {42, 9, kBlue},  {16, 24, kGreen},
            {18, 26, kRed}, {21, 29, kRed},  {22, 30, kGreen}, {23, 31, kGreen}, {24, 31, kBlue},
        };
        for (const auto& e : expected)
            EXPECT_EQ(Hex(p.At(e.x, e.y)), Hex(e.colour)) << "pixel " << e.x << ", " << e.y;
    }

    /// The state block of a draw into target (null: the back buffer).
    render::RenderState StateFor(render::Texture* target) const
    {
        render::RenderState state;
        state.target = target;
        state.viewportScaleX = mRender->GetViewportScaleX();
        state.viewportScaleY = mRender->GetViewportScaleY();
        state.viewportOffsetX = mRender->GetViewportOffsetX();
        state.viewportOffsetY = mRender->GetViewportOffsetY();
        return state;
    }

    const math::Matrix4* ProjectionFor(render::Texture* target) const
    {
        return target != nullptr ? &mTarget->GetProjection() : &mRender->GetProjection();
    }

    void Clear(render::Texture* target, std::uint32_t colour, unsigned flags = render::CLEAR_TARGET)
    {
        const render::RenderState state = StateFor(target);
        ASSERT_EQ(mRender->SetTarget(&state), OB_OK);
        const math::Color value = ColorOf(colour);
        ASSERT_EQ(mRender->Clear(flags, &value, 1.0f, 0), OB_OK);
    }

    /// A rectangle of geometry vertices at depth z, moved by the half-pixel offset, drawn as two
    /// triangles clockwise on screen; the state block may be adjusted first.
    void FillRect(render::Texture* target, float x0, float y0, float x1, float y1, std::uint32_t colour,
                  const std::function<void(render::RenderState&)>& adjust = {}, float z = 0.0f,
                  render::PrimitiveType type = render::PRIMITIVE_TRIANGLE_LIST)
    {
        render::Shader* shader = mRender->GetGeomShader();
        ASSERT_EQ(shader->SetProjection(ProjectionFor(target)), OB_OK);
        render::SVertexGeom* v = nullptr;
        render::CacheAllocation<render::VertexBuffer<render::SVertexGeom>> at;
        ASSERT_EQ(mRender->GetVertexCache<render::SVertexGeom>()->Allocate(6, v, at), OB_OK);
        x0 -= 0.5f, y0 -= 0.5f, x1 -= 0.5f, y1 -= 0.5f;
        const float corners[6][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
        for (int i = 0; i < 6; ++i)
            v[i] = {corners[i][0], corners[i][1], z, colour};
        render::RenderState state = StateFor(target);
        state.shader = shader->GetImpl();
        state.vertexBuffer = at.buffer->GetImpl();
        if (adjust)
            adjust(state);
        ASSERT_EQ(mRender->SetState(&state, true), OB_OK);
        ASSERT_EQ(mRender->DrawPrimitive(type, at.first, 2), OB_OK);
    }

    /// The whole of texture on the rectangle, white vertices, as an indexed triangle list.
    void DrawImage(render::Texture* target, render::Texture* texture, float x0, float y0, float x1, float y1)
    {
        render::ShaderTextured* shader = mRender->GetTexturedMultShader();
        ASSERT_EQ(shader->SetProjection(ProjectionFor(target)), OB_OK);
        ASSERT_EQ(shader->SetTexture(texture), OB_OK);
        render::SVertex2D* v = nullptr;
        render::CacheAllocation<render::VertexBuffer<render::SVertex2D>> at;
        ASSERT_EQ(mRender->GetVertexCache<render::SVertex2D>()->Allocate(4, v, at), OB_OK);
        unsigned short* indices = nullptr;
        render::CacheAllocation<render::IndexBuffer<unsigned short>> indexAt;
        ASSERT_EQ(mRender->GetIndexCache16()->Allocate(6, indices, indexAt), OB_OK);
        x0 -= 0.5f, y0 -= 0.5f, x1 -= 0.5f, y1 -= 0.5f;
        v[0] = {x0, y0, 0.0f, 1.0f, kWhite, 0, 0.0f, 0.0f};
        v[1] = {x1, y0, 0.0f, 1.0f, kWhite, 0, 1.0f, 0.0f};
        v[2] = {x1, y1, 0.0f, 1.0f, kWhite, 0, 1.0f, 1.0f};
        v[3] = {x0, y1, 0.0f, 1.0f, kWhite, 0, 0.0f, 1.0f};
        const unsigned short quad[6] = {0, 1, 2, 0, 2, 3};
        for (int i = 0; i < 6; ++i)
            indices[i] = static_cast<unsigned short>(at.first + quad[i]);
        render::RenderState state = StateFor(target);
        state.shader = shader->GetImpl();
        state.vertexBuffer = at.buffer->GetImpl();
        state.indexBuffer = indexAt.buffer->GetImpl();
        ASSERT_EQ(mRender->SetState(&state, true), OB_OK);
        ASSERT_EQ(mRender->DrawIndexedPrimitive(render::PRIMITIVE_TRIANGLE_LIST, indexAt.first, 2, at.first, 4), OB_OK);
    }

    /// The device's current target (the back buffer after every frame here).
    SurfacePixels ReadBackBuffer() { return ReadRenderTarget(*mRender); }

    /// The renderer's device-state lines logged since the last call.
    Lines TakeDeviceLog()
    {
        Lines lines;
        const Lines& texts = mLog.Texts();
        for (; mLogSeen < texts.size(); ++mLogSeen)
        {
            const std::wstring& text = texts[mLogSeen];
            if (text.rfind(L"RenderDX9::", 0) == 0 || text.rfind(L"\t", 0) == 0 || text.rfind(L"mDevice->", 0) == 0)
                lines.push_back(text);
        }
        return lines;
    }

    /// Whether the default-pool objects exist: the target's texture and the main 2D vertex buffer.
    bool DefaultPoolAlive() const
    {
        const auto* target = static_cast<render::TextureDX9*>(Target());
        const auto* vertices = static_cast<render::VertexBufferImplDX9*>(
            mRender->GetVertexCache<render::SVertex2D>()->GetMainBuffer()->GetImpl());
        EXPECT_EQ(target->GetDeviceTexture() != nullptr, vertices->GetDeviceBuffer() != nullptr);
        return target->GetDeviceTexture() != nullptr;
    }

    LogCapture mLog;
    TestWindow mWindow;
    std::unique_ptr<render::RenderDX9> mRender;
    std::unique_ptr<render::RenderTarget> mTarget;
    std::unique_ptr<render::Texture> mPicture;
    std::vector<win32::DWORD> mSleeps;
    std::size_t mLogSeen = 0;
};

TEST_F(RenderDX9Test, RecordedFrameReplaysIntoTheWindow)
{
    ASSERT_EQ(Start(true), OB_OK);
    EXPECT_TRUE(mLog.Mentions(L"Max texture Width: "));
    EXPECT_TRUE(mLog.Mentions(L"Max texture Height: "));
    MakeObjects();
    ASSERT_TRUE(Frame([this] { DrawScene(); }));
    ExpectScene();
    ASSERT_TRUE(Frame([this] { DrawScene(); })); // the caches' buffers are locked with discard again
    ExpectScene();
    EXPECT_TRUE(TakeDeviceLog().empty());
    EXPECT_TRUE(mSleeps.empty());
}

TEST_F(RenderDX9Test, DeviceStatesShowInThePixels)
{
    ASSERT_EQ(Start(true), OB_OK);
    const auto blend = [](int mode) { return [mode](render::RenderState& s) { s.blendMode = mode; }; };
    const auto depth = [](bool enable)
    {
        return [enable](render::RenderState& s)
        {
            s.depthEnable = enable;
            s.depthWrite = true;
        };
    };
    const auto scissor = [](render::RenderState& s)
    {
        s.scissorEnable = true;
        const float rect[4] = {10.0f, 20.0f, 30.0f, 10.0f};
        std::copy(rect, rect + 4, s.scissorRect);
    };
    const std::uint32_t halfRed = 0x80FF0000;
    ASSERT_TRUE(Frame(
        [&]
        {
            Clear(nullptr, kBlue, render::CLEAR_TARGET | render::CLEAR_DEPTH);
            FillRect(nullptr, 0, 0, 4, 4, halfRed, blend(1));   // alpha
            FillRect(nullptr, 4, 0, 8, 4, halfRed, blend(2));   // additive
            FillRect(nullptr, 8, 0, 12, 4, halfRed, blend(3));  // no change: still additive
            FillRect(nullptr, 12, 0, 16, 4, halfRed, blend(0)); // opaque
            FillRect(nullptr, 0, 40, 64, 48, kGreen, scissor);  // nothing inside the scissor rectangle
            FillRect(nullptr, 0, 0, 64, 48, kYellow, scissor);
            FillRect(nullptr, 20, 4, 24, 8, kRed, depth(true), 0.2f);
            FillRect(nullptr, 20, 4, 28, 8, kGreen, depth(true), 0.6f); // behind the red half
            FillRect(nullptr, 28, 4, 32, 8, kWhite, {}, 0.0f, static_cast<render::PrimitiveType>(7));
        }));
    const SurfacePixels p = ReadBackBuffer();
    // Blended alpha is source alpha plus target alpha (saturated).
    EXPECT_PRED3(ColorNear, p.At(1, 1), 0xFF80007Fu, 1) << Hex(p.At(1, 1)); // red × ½ + blue × ½
    EXPECT_PRED3(ColorNear, p.At(5, 1), 0xFF8000FFu, 1) << Hex(p.At(5, 1)); // red × ½ + blue
    EXPECT_PRED3(ColorNear, p.At(9, 1), 0xFF8000FFu, 1) << Hex(p.At(9, 1));
    EXPECT_EQ(Hex(p.At(13, 1)), Hex(halfRed));
    EXPECT_EQ(Hex(p.At(0, 44)), Hex(kBlue));
    for (const auto& [x, y] : std::vector<std::pair<unsigned, unsigned>>{{10, 20}, {39, 20}, {10, 29}, {39, 29}})
        EXPECT_EQ(Hex(p.At(x, y)), Hex(kYellow)) << x << ", " << y;
    for (const auto& [x, y] : std::vector<std::pair<unsigned, unsigned>>{{9, 20}, {40, 20}, {10, 19}, {10, 30}})
        EXPECT_EQ(Hex(p.At(x, y)), Hex(kBlue)) << x << ", " << y;
    EXPECT_EQ(Hex(p.At(21, 5)), Hex(kRed));
    EXPECT_EQ(Hex(p.At(25, 5)), Hex(kGreen));
    EXPECT_EQ(Hex(p.At(29, 5)), Hex(kWhite)); // type 7 draws a triangle list
}

TEST_F(RenderDX9Test, DeviceSetUpNeedsWhatTheRendererUses)
{
    const d3d9::DWORD hardware = d3d9::D3DCREATE_HARDWARE_VERTEXPROCESSING;
    const d3d9::DWORD software = d3d9::D3DCREATE_SOFTWARE_VERTEXPROCESSING;
    struct Case
    {
        const char* name;
        d3d9::DWORD refused;
        d3d9::DWORD maxVertexIndex; // 0: the device's own capabilities
        d3d9::DWORD rasterCaps;
        OBResultEnum result;
        const wchar_t* logged;
    };
    const Case cases[] = {
        {"hardware vertex processing refused", hardware, 0, 0, OB_OK, L"Max texture Width: "},
        {"no vertex processing at all", hardware | software, 0, 0, OB_FAIL, L"CreateDevice failed"},
        {"65535 vertices", 0, 0xFFFF, d3d9::D3DPRASTERCAPS_SCISSORTEST, OB_OK, L"Max texture Width: 1024\n"},
        {"65534 vertices", 0, 0xFFFE, d3d9::D3DPRASTERCAPS_SCISSORTEST, OB_FAIL, L"up to 65534 only"},
        {"no scissor test", 0, 0xFFFFFF, 0, OB_FAIL, L"no scissor test"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        d3d9::RefuseVertexProcessing(c.refused);
        d3d9::D3DCAPS9 caps{};
        caps.MaxTextureWidth = 1024;
        caps.MaxTextureHeight = 512;
        caps.MaxVertexIndex = c.maxVertexIndex;
        caps.RasterCaps = c.rasterCaps;
        d3d9::ForceDeviceCaps(c.maxVertexIndex != 0 ? &caps : nullptr);
        EXPECT_EQ(Start(true), c.result);
        EXPECT_TRUE(mLog.Mentions(c.logged));
        if (c.result == OB_OK)
        {
            ASSERT_TRUE(Frame([this] { Clear(nullptr, kRed); }));
            EXPECT_EQ(Hex(ReadBackBuffer().At(3, 3)), Hex(kRed));
        }
        mRender.reset();
    }
}

TEST_F(RenderDX9Test, LostDeviceWalksItsStatesAndDrawsAgain)
{
    ASSERT_EQ(Start(true), OB_OK);
    MakeObjects();
    d3d9::IDirect3DTexture9* picture = static_cast<render::TextureDX9*>(mPicture.get())->GetDeviceTexture();

    // The device goes while a frame is recorded: its present fails.
    ASSERT_TRUE(Frame(
        [this]
        {
            DrawScene();
            d3d9::LoseDevice(mRender->GetDevice());
        },
        OB_FAIL));
    EXPECT_EQ(TakeDeviceLog(), (Lines{L"mDevice->Present failed\n", L"\tD3DERR_DEVICELOST\n"}));

    // Lost: the objects are dropped and the frame skipped after a wait.
    EXPECT_FALSE(Frame([this] { DrawScene(); }));
    EXPECT_TRUE(mRender->IsDeviceLost());
    EXPECT_FALSE(DefaultPoolAlive());
    EXPECT_EQ(mSleeps, (std::vector<win32::DWORD>{100}));

    // Ready to be reset: the reset runs, and this frame is still skipped.
    EXPECT_FALSE(Frame([this] { DrawScene(); }));
    EXPECT_FALSE(mRender->IsDeviceLost());
    EXPECT_TRUE(DefaultPoolAlive());
    EXPECT_EQ(static_cast<render::TextureDX9*>(mPicture.get())->GetDeviceTexture(), picture); // managed: kept
    EXPECT_EQ(TakeDeviceLog(), kLossAndReset);

    // The next frame draws.
    ASSERT_TRUE(Frame([this] { DrawScene(); }));
    ExpectScene();
    EXPECT_EQ(mSleeps.size(), 1u);
    EXPECT_TRUE(TakeDeviceLog().empty());
}

TEST_F(RenderDX9Test, FullScreenFocusLossDropsAtOnceThenWaitsForTheWindow)
{
    ASSERT_EQ(Start(false), OB_OK);
    MakeObjects();
    SdlEvents events(mWindow->GetHandle());
    events.Window(SDL_WINDOWEVENT_FOCUS_LOST);
    mWindow.Pump();
    ASSERT_FALSE(mWindow->IsFocused());

    EXPECT_FALSE(Frame([this] { DrawScene(); }));
    EXPECT_TRUE(mSleeps.empty()); // the first frame drops the objects and does not wait
    EXPECT_FALSE(DefaultPoolAlive());
    EXPECT_EQ(TakeDeviceLog(), (Lines{L"RenderDX9::LostDevice()\n"}));
    EXPECT_FALSE(Frame([this] { DrawScene(); }));
    EXPECT_FALSE(Frame([this] { DrawScene(); }));
    EXPECT_EQ(mSleeps, (std::vector<win32::DWORD>{100, 100}));

    events.Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    mWindow.Pump();
    EXPECT_FALSE(Frame([this] { DrawScene(); })); // the reset
    EXPECT_EQ(TakeDeviceLog(), Lines(kLossAndReset.begin() + 1, kLossAndReset.end()));
    ASSERT_TRUE(Frame([this] { DrawScene(); }));
    ExpectScene();
    EXPECT_EQ(mSleeps.size(), 2u);
}

TEST_F(RenderDX9Test, MinimisedWindowSkipsFramesAndKeepsItsObjects)
{
    ASSERT_EQ(Start(true), OB_OK);
    MakeObjects();
    SdlEvents events(mWindow->GetHandle());
    events.Window(SDL_WINDOWEVENT_MINIMIZED);
    mWindow.Pump();
    ASSERT_TRUE(mWindow->IsMinimised());
    EXPECT_FALSE(Frame([this] { DrawScene(); }));
    EXPECT_FALSE(Frame([this] { DrawScene(); }));
    EXPECT_TRUE(DefaultPoolAlive());
    EXPECT_TRUE(mSleeps.empty());

    events.Window(SDL_WINDOWEVENT_RESTORED);
    mWindow.Pump();
    ASSERT_TRUE(Frame([this] { DrawScene(); }));
    ExpectScene();
    EXPECT_TRUE(TakeDeviceLog().empty());
}

TEST_F(RenderDX9Test, LossTheFrameLoopNeverSawIsDroppedBeforeTheReset)
{
    ASSERT_EQ(Start(true), OB_OK);
    MakeObjects();
    ASSERT_TRUE(Frame(
        [this]
        {
            DrawScene();
            Clear(Target(), kGreen); // the frame ends with the target selected
        }));
    d3d9::LoseDevice(mRender->GetDevice());
    EXPECT_EQ(mRender->GetDevice()->TestCooperativeLevel(), d3d9::D3DERR_DEVICELOST); // between two frames

    EXPECT_FALSE(Frame([this] { DrawScene(); }));
    EXPECT_EQ(TakeDeviceLog(), kLossAndReset);
    EXPECT_FALSE(mRender->IsDeviceLost());
    // The reset device draws into its back buffer: the target is selected again.
    ASSERT_TRUE(Frame([this] { DrawScene(); }));
    ExpectScene();
}

TEST_F(RenderDX9Test, FailedResetIsLoggedAndTriedAgainNextFrame)
{
    ASSERT_EQ(Start(true), OB_OK);
    MakeObjects();
    // A default-pool texture the renderer does not know of keeps the device from resetting.
    d3d9::IDirect3DTexture9* stray = nullptr;
    ASSERT_EQ(mRender->GetDevice()->CreateTexture(4, 4, 1, d3d9::D3DUSAGE_RENDERTARGET, d3d9::D3DFMT_A8R8G8B8,
                                                  d3d9::D3DPOOL_DEFAULT, &stray, nullptr),
              d3d9::D3D_OK);
    d3d9::LoseDevice(mRender->GetDevice());
    EXPECT_FALSE(Frame([this] { DrawScene(); }));
    EXPECT_FALSE(Frame([this] { DrawScene(); }));
    EXPECT_EQ(TakeDeviceLog(),
              (Lines{L"RenderDX9::LostDevice()\n", L"RenderDX9::ResetDevice()\n", L"\tD3DERR_INVALIDCALL\n"}));
    EXPECT_TRUE(mRender->IsDeviceLost());
    EXPECT_FALSE(DefaultPoolAlive());

    stray->Release();
    EXPECT_FALSE(Frame([this] { DrawScene(); }));
    EXPECT_EQ(TakeDeviceLog(), Lines(kLossAndReset.begin() + 1, kLossAndReset.end()));
    ASSERT_TRUE(Frame([this] { DrawScene(); }));
    ExpectScene();
}

TEST_F(RenderDX9Test, ReadyDeviceWithDroppedObjectsMakesThemAgainBeforeDrawing)
{
    ASSERT_EQ(Start(false), OB_OK);
    MakeObjects();
    ActivateApplication(false); // the window loses the focus, the device stays
    EXPECT_FALSE(Frame([this] { DrawScene(); }));
    EXPECT_FALSE(DefaultPoolAlive());
    ActivateApplication(true);
    ASSERT_EQ(mRender->GetDevice()->TestCooperativeLevel(), d3d9::D3D_OK);

    EXPECT_FALSE(Frame([this] { DrawScene(); }));
    EXPECT_TRUE(DefaultPoolAlive());
    EXPECT_EQ(TakeDeviceLog(), kLossAndReset);
    ASSERT_TRUE(Frame([this] { DrawScene(); }));
    ExpectScene();
}

TEST_F(RenderDX9Test, ScreenModeSwitchRebuildsTheDeviceInTheOtherMode)
{
    ASSERT_EQ(Start(true), OB_OK);
    MakeObjects();
    ASSERT_TRUE(Frame([this] { DrawScene(); }));

    struct Step
    {
        bool windowed;
        unsigned width, height;
    };
    for (const Step step : {Step{false, 96, 72}, Step{true, kWidth, kHeight}})
    {
        SCOPED_TRACE(step.windowed ? "to windowed" : "to full screen");
        ASSERT_EQ(mRender->PrepareSwitchScreenMode(), OB_OK);
        EXPECT_FALSE(DefaultPoolAlive());
        ASSERT_EQ(mWindow->SwitchScreenMode(
                      app::WindowSize{static_cast<int>(step.width), static_cast<int>(step.height)}, step.windowed),
                  0);
        ASSERT_EQ(mRender->SwitchScreenMode(PixelRenderParam(step.windowed, step.width, step.height)), OB_OK);
        EXPECT_EQ(TakeDeviceLog(), kLossAndReset);
        EXPECT_EQ(mRender->IsWindowed(), step.windowed);
        EXPECT_FALSE(mRender->IsDeviceLost());
        EXPECT_TRUE(DefaultPoolAlive());

        // Drawn at once, in the new size and projection.
        ASSERT_TRUE(Frame(
            [&]
            {
                DrawScene();
                FillRect(nullptr, step.width - 4.0f, step.height - 4.0f, step.width, step.height, kRed);
            }));
        const SurfacePixels p = ReadBackBuffer();
        EXPECT_EQ(p.width, step.width);
        EXPECT_EQ(p.height, step.height);
        EXPECT_EQ(Hex(p.At(step.width - 4, step.height - 4)), Hex(kRed));
        EXPECT_EQ(Hex(p.At(step.width - 5, step.height - 5)), Hex(kBlue));
        EXPECT_EQ(Hex(p.At(18, 26)), Hex(kRed)); // the target was drawn again
    }
    EXPECT_TRUE(mSleeps.empty());
}

} // namespace
} // namespace test
