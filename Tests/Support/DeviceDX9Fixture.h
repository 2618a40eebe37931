#pragma once

#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace d3d9
{
class IDirect3D9;
class IDirect3DDevice9;
class IDirect3DTexture9;
} // namespace d3d9

namespace test
{

/// A real Direct3D 9 stand-in device (OpenGL in the offscreen driver) in a window of the Win32
/// stand-in, for the engine's DX9 classes, with a recording render for them to register with.
class DeviceDX9Test : public ::testing::Test
{
protected:
    /// The window, the Direct3D object and a windowed device of 64 × 64.
    void SetUp() override;
    /// Releases the device and the Direct3D object.
    void TearDown() override;

    /// Makes the device again; with softwareS3tc it decodes DXT textures on the CPU.
    void CreateDevice(bool softwareS3tc);
    /// Loses the device, calls lost while it is lost, and resets it: true when the reset
    /// succeeded (nothing of the default pool was alive any more).
    bool LoseAndReset(const std::function<void()>& lost);
    /// The pixels of level of texture, 0xAARRGGBB, top row first.
    std::vector<std::uint32_t> ReadLevel(d3d9::IDirect3DTexture9* texture, unsigned level);

    std::unique_ptr<RecordingWindow> mWindow;
    d3d9::IDirect3D9* mDirect3D = nullptr;
    d3d9::IDirect3DDevice9* mDevice = nullptr;
    RecordingRender mRender;
};

} // namespace test
