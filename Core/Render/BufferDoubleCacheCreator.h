#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

#include <memory>

namespace render
{

class BufferDoubleCacheBase;
class Render;

/// Builds the per-frame cache of one vertex format.
class BufferDoubleCacheCreator : public base::NoCopy
{
public:
    virtual ~BufferDoubleCacheCreator() = default;

    /// A cache of render's with main buffers of initialSize and extra buffers of growthSize
    /// vertices (0 takes the format's own size); fails with the main buffer's creation.
    virtual OBResultEnum Create(Render* render, unsigned initialSize, unsigned growthSize,
                                std::unique_ptr<BufferDoubleCacheBase>& out) const = 0;
};

} // namespace render
