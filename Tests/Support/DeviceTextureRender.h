#pragma once

#include "Tests/Support/RecordingRender.h"

#include <memory>

namespace d3d9
{
class IDirect3DDevice9;
}

namespace test
{

/// The recording render, with its textures on a Direct3D stand-in device: pictures made through
/// it (CreateImage, texture resources, font pages) reach the device.
class DeviceTextureRender : public RecordingRender
{
public:
    /// A TextureDX9 on device.
    OBResultEnum CreateTexture(std::unique_ptr<render::Texture>& out) override;

    d3d9::IDirect3DDevice9* device = nullptr; ///< where the textures live
};

} // namespace test
