#pragma once

// Hooks for tests: what Linux does not produce by itself, and what a test needs to look at.

#include "Platform/D3D9/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace d3d9
{

class IDirect3DDevice9;
class IDirect3DSurface9;

/// Loses the device now, as a full-screen device losing its window's focus would: the next
/// TestCooperativeLevel reports D3DERR_DEVICELOST, the one after D3DERR_DEVICENOTRESET.
void LoseDevice(IDirect3DDevice9* device);

/// Whether the device's last draw interpolated linearly in screen space (its positions shared
/// their w on a software rasterizer).
bool LastDrawWasScreenLinear(const IDirect3DDevice9* device);

/// Whether the device's last draw read its texture from a layer of an array texture.
bool LastDrawWasLayered(const IDirect3DDevice9* device);

/// Whether the device's last draw sampled sampler 0 nearest because its pixels fall on texel
/// centres, one texel a pixel.
bool LastDrawSampledTexelCentres(const IDirect3DDevice9* device);

/// Whether the device's last draw left blending off because its pixels come out opaque and its
/// blend would give them as they are.
bool LastDrawLeftBlendingOff(const IDirect3DDevice9* device);

/// How many array textures the device's small textures share.
std::size_t TextureArrayCount(IDirect3DDevice9* device);

/// How many layers the device's array textures have in all.
std::size_t TextureArrayLayers(IDirect3DDevice9* device);

/// Reads the pixels of a surface of the device: width × height words 0xAARRGGBB, top row first.
HRESULT ReadSurface(IDirect3DDevice9* device, IDirect3DSurface9* surface, std::vector<std::uint32_t>& pixels);

/// Makes devices created from now on decode DXT textures on the CPU although OpenGL could.
void ForceSoftwareS3tc(bool forced);

/// Whether ForceSoftwareS3tc is in force.
bool IsSoftwareS3tcForced();

/// Makes CreateDevice refuse (D3DERR_NOTAVAILABLE) a device asking for a vertex processing among
/// flags (D3DCREATE_HARDWARE_VERTEXPROCESSING, D3DCREATE_SOFTWARE_VERTEXPROCESSING), as an adapter
/// without it would; 0 accepts both again.
void RefuseVertexProcessing(DWORD flags);

/// The vertex processing flags CreateDevice refuses.
DWORD RefusedVertexProcessing();

/// Makes devices created from now on report caps instead of what their OpenGL context offers
/// (null: their own again).
void ForceDeviceCaps(const D3DCAPS9* caps);

/// The capabilities ForceDeviceCaps put in force, if any: true and caps filled, else false.
bool ForcedDeviceCaps(D3DCAPS9& caps);

} // namespace d3d9
