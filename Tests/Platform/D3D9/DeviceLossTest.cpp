#include "Tests/Support/DeviceFixture.h"

#include "Platform/D3D9/IDirect3DVertexBuffer9.h"
#include "Platform/D3D9/TestHooks.h"

#include <SDL.h>

using namespace d3d9;

namespace test
{
namespace
{

/// Sends a window event as SDL would on a focus change or a minimise.
void SendWindowEvent(SDL_Window* window, SDL_WindowEventID id)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
    SDL_FlushEvent(SDL_WINDOWEVENT);
}

TEST_F(DeviceTest, LostDeviceResetsOnlyOnceDefaultPoolResourcesAreReleased)
{
    const std::uint32_t texel = 0xFF4080C0;
    Ref<IDirect3DTexture9> managed(MakeTexture(1, 1, D3DFMT_A8R8G8B8, &texel));
    Ref<IDirect3DTexture9> target;
    ASSERT_EQ(
        mDevice->CreateTexture(8, 8, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, target.Out(), nullptr),
        D3D_OK);
    Ref<IDirect3DVertexBuffer9> vertices;
    ASSERT_EQ(mDevice->CreateVertexBuffer(64, D3DUSAGE_DYNAMIC, kFvfGeom, D3DPOOL_DEFAULT, vertices.Out(), nullptr),
              D3D_OK);

    LoseDevice(mDevice.Get());
    EXPECT_EQ(mDevice->TestCooperativeLevel(), D3DERR_DEVICELOST);
    EXPECT_EQ(mDevice->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    EXPECT_EQ(mDevice->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);

    D3DPRESENT_PARAMETERS parameters = Parameters(true);
    mBackBuffer.Reset(); // the renderer lets go of its back buffer when the device is lost
    EXPECT_EQ(mDevice->Reset(&parameters), D3DERR_INVALIDCALL);
    target.Reset();
    EXPECT_EQ(mDevice->Reset(&parameters), D3DERR_INVALIDCALL);
    EXPECT_EQ(mDevice->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    vertices.Reset();
    EXPECT_EQ(mDevice->Reset(&parameters), D3D_OK);
    EXPECT_EQ(mDevice->TestCooperativeLevel(), D3D_OK);

    // The managed texture came through; drawing and presenting work again.
    ASSERT_EQ(mDevice->GetRenderTarget(0, mBackBuffer.Out()), D3D_OK);
    UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, managed.Get());
    ClearTo(kBlack);
    DrawImageQuad(0, 0, 4, 4, 0xFFFFFFFF);
    EXPECT_EQ(ReadBackBuffer()[kSize + 1], texel);
    EXPECT_EQ(mDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
}

TEST_F(DeviceTest, ResetFailsWhileTheBackBufferIsHeld)
{
    D3DPRESENT_PARAMETERS parameters = Parameters(true);
    EXPECT_EQ(mDevice->Reset(&parameters), D3DERR_INVALIDCALL);
    EXPECT_EQ(mDevice->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    mBackBuffer.Reset();
    EXPECT_EQ(mDevice->Reset(&parameters), D3D_OK);
    EXPECT_EQ(mDevice->TestCooperativeLevel(), D3D_OK);
}

TEST_F(DeviceTest, ResetTakesTheNewBackBufferSizeAndDefaultStates)
{
    mBackBuffer.Reset();
    D3DPRESENT_PARAMETERS parameters = Parameters(true);
    parameters.BackBufferWidth = 16;
    parameters.BackBufferHeight = 8;
    ASSERT_EQ(mDevice->SetRenderState(D3DRS_SCISSORTESTENABLE, 1), D3D_OK);
    ASSERT_EQ(mDevice->Reset(&parameters), D3D_OK);
    ASSERT_EQ(mDevice->GetRenderTarget(0, mBackBuffer.Out()), D3D_OK);
    EXPECT_EQ(mBackBuffer->Width(), 16u);
    EXPECT_EQ(mBackBuffer->Height(), 8u);
    const RECT corner{0, 0, 1, 1};
    ASSERT_EQ(mDevice->SetScissorRect(&corner), D3D_OK);
    ClearTo(0xFF00FF00); // scissoring is off again: the whole back buffer
    const std::vector<std::uint32_t> pixels = ReadBackBuffer();
    ASSERT_EQ(pixels.size(), 16u * 8u);
    EXPECT_EQ(pixels.back(), 0xFF00FF00u);
}

TEST_F(DeviceTest, FullScreenDeviceIsLostWithItsWindowAndWaitsForReset)
{
    struct Case
    {
        bool windowed;
        SDL_WindowEventID lose;
        SDL_WindowEventID regain;
    };
    const Case cases[] = {{false, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                          {false, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                          {true, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                          {true, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << (c.windowed ? "windowed, event " : "full screen, event ") << c.lose);
        CreateDevice(c.windowed);
        mBackBuffer.Reset();
        D3DPRESENT_PARAMETERS parameters = Parameters(c.windowed);
        SendWindowEvent(mWindow, c.lose);
        if (c.windowed)
        {
            EXPECT_EQ(mDevice->TestCooperativeLevel(), D3D_OK); // a windowed device is not lost
            SendWindowEvent(mWindow, c.regain);
            continue;
        }
        EXPECT_EQ(mDevice->TestCooperativeLevel(), D3DERR_DEVICELOST);
        EXPECT_EQ(mDevice->TestCooperativeLevel(), D3DERR_DEVICELOST);
        EXPECT_EQ(mDevice->Reset(&parameters), D3DERR_DEVICELOST);
        SendWindowEvent(mWindow, c.regain);
        EXPECT_EQ(mDevice->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
        EXPECT_EQ(mDevice->Reset(&parameters), D3D_OK);
        EXPECT_EQ(mDevice->TestCooperativeLevel(), D3D_OK);
    }
}

TEST_F(DeviceTest, DeviceOutlivingItsWindowStaysLostAndLeavesOtherDevicesAlone)
{
    const std::uint32_t texel = 0xFF10C080;
    Ref<IDirect3DTexture9> kept(MakeTexture(1, 1, D3DFMT_A8R8G8B8, &texel));

    // A second device whose window goes away while its texture still holds it.
    SDL_Window* window = SDL_CreateWindow("second", 0, 0, kSize, kSize, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    D3DPRESENT_PARAMETERS parameters = Parameters(true);
    Ref<IDirect3DDevice9> second;
    ASSERT_EQ(mDirect3D->CreateDevice(0, D3DDEVTYPE_HAL, reinterpret_cast<HWND>(window),
                                      D3DCREATE_HARDWARE_VERTEXPROCESSING, &parameters, second.Out()),
              D3D_OK);
    Ref<IDirect3DTexture9> orphan;
    ASSERT_EQ(second->CreateTexture(1, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, orphan.Out(), nullptr), D3D_OK);

    ClearTo(kBlack); // the first device's context is current
    SDL_DestroyWindow(window);
    EXPECT_EQ(second->TestCooperativeLevel(), D3DERR_DEVICELOST);
    EXPECT_EQ(second->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    EXPECT_EQ(second->Reset(&parameters), D3DERR_DEVICELOST);
    second.Reset();
    orphan.Reset(); // the last reference: the second device goes now

    UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, kept.Get());
    DrawImageQuad(0, 0, 4, 4, 0xFFFFFFFF);
    EXPECT_EQ(ReadBackBuffer()[kSize + 1], texel);
}

} // namespace
} // namespace test
