#pragma once

#include "Core/Render/Buffer.h"

namespace render
{

/// A platform index buffer of 16-bit or 32-bit indices.
class IndexBufferImpl : public Buffer
{
public:
    /// A buffer of render's that holds nothing until created.
    explicit IndexBufferImpl(Render* render) : Buffer(render) {}

    /// Creates the device buffer for count indices of indexSize bytes (2 or 4); OB_FAIL when it
    /// already exists or the device refuses.
    virtual OBResultEnum Create(unsigned indexSize, unsigned count, bool dynamic) = 0;
};

} // namespace render
