#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

namespace render
{

/// A per-frame cache of dynamic buffers, opened at scene begin and closed at scene end.
class BufferDoubleCacheBase : public base::NoCopy
{
public:
    virtual ~BufferDoubleCacheBase() = default;

    /// Opens the frame; OB_FAIL when it is open already.
    virtual OBResultEnum Begin() = 0;
    /// Unlocks every locked buffer and closes the frame; OB_FAIL when an unlock fails or the
    /// frame was not open.
    virtual OBResultEnum End() = 0;
};

} // namespace render
