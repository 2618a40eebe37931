#include "Tests/Support/DeviceFixture.h"

#include "Platform/D3D9/DeviceWindow.h"
#include "Platform/D3D9/TestHooks.h"

using namespace d3d9;

namespace test
{
namespace
{

TEST(Direct3DTest, OnlyTheSdkVersionMakesTheObject)
{
    EXPECT_EQ(Direct3DCreate9(D3D_SDK_VERSION - 1), nullptr);
    Ref<IDirect3D9> direct3d(Direct3DCreate9(D3D_SDK_VERSION));
    ASSERT_NE(direct3d.Get(), nullptr);
    D3DCAPS9 caps{};
    EXPECT_EQ(direct3d->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps), D3DERR_NOTAVAILABLE); // no device
}

TEST_F(DeviceTest, CapabilitiesMeetTheRenderersNeeds)
{
    D3DCAPS9 caps{};
    ASSERT_EQ(mDirect3D->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps), D3D_OK);
    EXPECT_GE(caps.MaxTextureWidth, 2048u);
    EXPECT_GE(caps.MaxTextureHeight, 2048u);
    EXPECT_GE(caps.MaxVertexIndex, 0xFFFFu);
    EXPECT_NE(caps.RasterCaps & D3DPRASTERCAPS_SCISSORTEST, 0u);
    D3DDISPLAYMODE mode{};
    ASSERT_EQ(mDirect3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode), D3D_OK);
    EXPECT_GT(mode.Width, 0u);
    EXPECT_EQ(mode.Format, D3DFMT_X8R8G8B8);
}

TEST_F(DeviceTest, WindowedDeviceCompletesItsParameters)
{
    D3DPRESENT_PARAMETERS parameters = Parameters(true);
    parameters.BackBufferWidth = 0;
    parameters.BackBufferHeight = 0;
    parameters.BackBufferCount = 0;
    Ref<IDirect3DDevice9> device;
    ASSERT_EQ(mDirect3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, reinterpret_cast<HWND>(mWindow),
                                      D3DCREATE_SOFTWARE_VERTEXPROCESSING, &parameters, device.Out()),
              D3D_OK);
    EXPECT_EQ(parameters.BackBufferWidth, kSize);
    EXPECT_EQ(parameters.BackBufferHeight, kSize);
    EXPECT_EQ(parameters.BackBufferCount, 1u);
    EXPECT_EQ(parameters.BackBufferFormat, D3DFMT_X8R8G8B8);
}

TEST_F(DeviceTest, DeviceCreationRefusesWhatItCannotMake)
{
    const HWND window = reinterpret_cast<HWND>(mWindow);
    const DWORD hardware = D3DCREATE_HARDWARE_VERTEXPROCESSING;
    struct Case
    {
        const char* name;
        UINT adapter;
        HWND window;
        DWORD flags;
    };
    const Case cases[] = {
        {"second adapter", 1, window, hardware},
        {"no window", 0, nullptr, hardware},
        {"both vertex processings", 0, window, hardware | D3DCREATE_SOFTWARE_VERTEXPROCESSING},
        {"no vertex processing", 0, window, D3DCREATE_MULTITHREADED},
    };
    for (const Case& c : cases)
    {
        D3DPRESENT_PARAMETERS parameters = Parameters(true);
        Ref<IDirect3DDevice9> device;
        EXPECT_EQ(mDirect3D->CreateDevice(c.adapter, D3DDEVTYPE_HAL, c.window, c.flags, &parameters, device.Out()),
                  D3DERR_INVALIDCALL)
            << c.name;
    }
    D3DPRESENT_PARAMETERS fullScreen = Parameters(false);
    fullScreen.BackBufferWidth = 0;
    Ref<IDirect3DDevice9> device;
    EXPECT_EQ(mDirect3D->CreateDevice(0, D3DDEVTYPE_HAL, window, hardware, &fullScreen, device.Out()),
              D3DERR_INVALIDCALL);

    SetWindowResolver(nullptr); // the handle names no window any more
    D3DPRESENT_PARAMETERS parameters = Parameters(true);
    EXPECT_EQ(mDirect3D->CreateDevice(0, D3DDEVTYPE_HAL, window, hardware, &parameters, device.Out()),
              D3DERR_INVALIDCALL);
}

TEST_F(DeviceTest, HooksRefuseAVertexProcessingAndForceCapabilities)
{
    const HWND window = reinterpret_cast<HWND>(mWindow);
    const DWORD hardware = D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_MULTITHREADED;
    const DWORD software = D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_MULTITHREADED;
    D3DPRESENT_PARAMETERS parameters = Parameters(true);
    Ref<IDirect3DDevice9> device;
    RefuseVertexProcessing(D3DCREATE_HARDWARE_VERTEXPROCESSING);
    EXPECT_EQ(mDirect3D->CreateDevice(0, D3DDEVTYPE_HAL, window, hardware, &parameters, device.Out()),
              D3DERR_NOTAVAILABLE);
    EXPECT_EQ(device.Get(), nullptr);

    D3DCAPS9 forced{};
    forced.MaxTextureWidth = 512;
    forced.MaxTextureHeight = 256;
    forced.MaxVertexIndex = 0xFFFE;
    ForceDeviceCaps(&forced);
    ASSERT_EQ(mDirect3D->CreateDevice(0, D3DDEVTYPE_HAL, window, software, &parameters, device.Out()), D3D_OK);
    D3DCAPS9 caps{};
    ASSERT_EQ(mDirect3D->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps), D3D_OK);
    EXPECT_EQ(std::vector<DWORD>({caps.MaxTextureWidth, caps.MaxTextureHeight, caps.MaxVertexIndex, caps.RasterCaps}),
              std::vector<DWORD>({512, 256, 0xFFFE, 0}));

    RefuseVertexProcessing(0);
    ForceDeviceCaps(nullptr);
    ASSERT_EQ(mDirect3D->CreateDevice(0, D3DDEVTYPE_HAL, window, hardware, &parameters, device.Out()), D3D_OK);
    ASSERT_EQ(mDirect3D->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps), D3D_OK);
    EXPECT_NE(caps.RasterCaps & D3DPRASTERCAPS_SCISSORTEST, 0u);
}

} // namespace
} // namespace test
