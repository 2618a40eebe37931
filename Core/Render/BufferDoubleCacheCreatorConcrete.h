#pragma once

#include "Core/Render/BufferDoubleCache.h"
#include "Core/Render/BufferDoubleCacheCreator.h"
#include "Core/Render/VertexBuffer.h"
#include "Core/Render/VertexFormatRegistry.h"

namespace render
{

/// The cache creator of vertex record V.
template <typename V>
class BufferDoubleCacheCreatorConcrete : public BufferDoubleCacheCreator
{
public:
    /// A cache of VertexBuffer<V> with the given sizes (0 takes the format's own).
    OBResultEnum Create(Render* render, unsigned initialSize, unsigned growthSize,
                        std::unique_ptr<BufferDoubleCacheBase>& out) const override
    {
        const VertexFormat& format = *VertexFormatRegistry::Get(V::kFormatId);
        std::unique_ptr<BufferDoubleCache<VertexBuffer<V>>> cache;
        const OBResultEnum result = BufferDoubleCache<VertexBuffer<V>>::Create(
            render, initialSize != 0 ? initialSize : format.GetInitialCacheSize(),
            growthSize != 0 ? growthSize : format.GetGrowthSize(), cache);
        if (result != OB_OK)
            return result;
        out = std::move(cache);
        return OB_OK;
    }
};

} // namespace render
