#pragma once

#include "Core/Render/HitMask.h"
#include "Core/Render/Texture.h"
#include "Tests/Support/Named.h"

#include <cstdint>
#include <vector>

namespace test
{

/// A texture of the recording backend: its top level's pixels in memory, a hit mask, a name.
/// Its Init operations, Lock and Unlock record "Call name" events (with the size for the
/// render-target and dynamic ones: "InitRenderTarget tex0 64 32") and fail as the render's
/// failing set says.
class RecordingTexture : public render::Texture, public Named
{
public:
    /// A texture of render's called name, of width × height pixels.
    RecordingTexture(render::Render* render, std::string name, unsigned width = 0, unsigned height = 0);

    /// Decodes data's top level into pixels and the mask.
    OBResultEnum InitFromImageData(render::ImageData* data) override;
    /// Takes the size; no pixels.
    OBResultEnum InitRenderTarget(unsigned width, unsigned height) override;
    /// Takes the size and zeroed pixels.
    OBResultEnum InitDynamic(unsigned width, unsigned height) override;
    /// The mask's bit.
    bool GetMaskValue(int x, int y) const override;
    /// Records "Reset name".
    OBResultEnum OnResetDevice() override;
    /// Records "Lost name".
    OBResultEnum OnLostDevice() override;
    /// The pixels, for a dynamic texture.
    OBResultEnum Lock(unsigned& count, int& pitch, void*& pixels) override;
    /// Ends Lock, for a dynamic texture.
    OBResultEnum Unlock() override;

    std::vector<std::uint32_t> pixels; ///< the top level, row by row
    render::HitMask mask;              ///< one bit per pixel

private:
    OBResultEnum Record(const std::string& call);

    bool mDynamic = false;
};

} // namespace test
