#pragma once

#include "Core/Render/Texture.h"
#include "Tests/Support/Named.h"

namespace test
{

/// A texture of the recording backend: no pixels, a size and a name.
class RecordingTexture : public render::Texture, public Named
{
public:
    /// A texture of render's called name, of width × height pixels.
    RecordingTexture(render::Render* render, std::string name, unsigned width = 0, unsigned height = 0);

    /// Records "Reset name".
    OBResultEnum OnResetDevice() override;
    /// Records "Lost name".
    OBResultEnum OnLostDevice() override;
};

} // namespace test
