#include "Tests/Support/DeviceDX9Fixture.h"

#include "Platform/D3D9/TestHooks.h"
#include "Tests/Support/DeviceFixture.h"

namespace test
{

namespace
{

constexpr d3d9::UINT kSize = 64;

d3d9::D3DPRESENT_PARAMETERS WindowedParameters(win32::HWND window)
{
    d3d9::D3DPRESENT_PARAMETERS parameters = PresentParameters(kSize, true);
    parameters.hDeviceWindow = window;
    return parameters;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Fixture

void DeviceDX9Test::SetUp()
{
    mWindow = std::make_unique<RecordingWindow>();
    ASSERT_NE(mWindow->Handle(), nullptr);
    mDirect3D = d3d9::Direct3DCreate9(d3d9::D3D_SDK_VERSION);
    ASSERT_NE(mDirect3D, nullptr);
    CreateDevice(false);
}

void DeviceDX9Test::TearDown()
{
    if (mDevice != nullptr)
        mDevice->Release();
    mDevice = nullptr;
    if (mDirect3D != nullptr)
        mDirect3D->Release();
    mDirect3D = nullptr;
    d3d9::ForceSoftwareS3tc(false);
    mWindow.reset();
}

void DeviceDX9Test::CreateDevice(bool softwareS3tc)
{
    if (mDevice != nullptr)
        mDevice->Release();
    mDevice = nullptr;
    d3d9::ForceSoftwareS3tc(softwareS3tc);
    d3d9::D3DPRESENT_PARAMETERS parameters = WindowedParameters(mWindow->Handle());
    ASSERT_EQ(mDirect3D->CreateDevice(d3d9::D3DADAPTER_DEFAULT, d3d9::D3DDEVTYPE_HAL, mWindow->Handle(),
                                      d3d9::D3DCREATE_HARDWARE_VERTEXPROCESSING, &parameters, &mDevice),
              d3d9::D3D_OK);
    ASSERT_EQ(mDevice->UsesCompressedS3tc(), !softwareS3tc);
}

bool DeviceDX9Test::LoseAndReset(const std::function<void()>& lost)
{
    d3d9::LoseDevice(mDevice);
    EXPECT_EQ(mDevice->TestCooperativeLevel(), d3d9::D3DERR_DEVICELOST);
    lost();
    EXPECT_EQ(mDevice->TestCooperativeLevel(), d3d9::D3DERR_DEVICENOTRESET);
    d3d9::D3DPRESENT_PARAMETERS parameters = WindowedParameters(mWindow->Handle());
    return mDevice->Reset(&parameters) == d3d9::D3D_OK;
}

std::vector<std::uint32_t> DeviceDX9Test::ReadLevel(d3d9::IDirect3DTexture9* texture, unsigned level)
{
    std::vector<std::uint32_t> pixels;
    Ref<d3d9::IDirect3DSurface9> surface;
    if (texture == nullptr || texture->GetSurfaceLevel(level, surface.Out()) != d3d9::D3D_OK)
    {
        ADD_FAILURE() << "no level " << level;
        return pixels;
    }
    EXPECT_EQ(d3d9::ReadSurface(mDevice, surface.Get(), pixels), d3d9::D3D_OK);
    return pixels;
}

} // namespace test
