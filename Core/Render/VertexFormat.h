#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/VertexElement.h"

#include <cstdint>
#include <string>
#include <vector>

namespace render
{

/// The description of one vertex record: its elements, its stride, its flexible-vertex-format
/// code and the sizes of its per-frame cache (both 0: no cache).
class VertexFormat
{
public:
    /// Texture sets a format may hold.
    static constexpr unsigned kMaxTexCoordSets = 8;

    /// One set of texture coordinates: its component count and offset.
    struct TexCoordElement
    {
        unsigned components = 0; ///< 1 to 4
        unsigned offset = 0;     ///< offset in the record
    };

    /// A format without elements.
    VertexFormat(unsigned initialCacheSize, unsigned growthSize, unsigned stride);

    /// Appends an element and adds its bits to the format code; the first element is the
    /// position. OB_FAIL for a texture set beyond kMaxTexCoordSets or of 0 or more than 4
    /// components (nothing is added then).
    OBResultEnum AddElement(const std::string& name, VertexElementUsage usage, unsigned components, unsigned size,
                            unsigned offset);

    /// The index in the registry.
    unsigned GetId() const { return mId; }
    /// Stores the index in the registry.
    void SetId(unsigned id) { mId = id; }
    /// Vertices of the cache's main buffer.
    unsigned GetInitialCacheSize() const { return mInitialCacheSize; }
    /// Vertices of each buffer the cache adds.
    unsigned GetGrowthSize() const { return mGrowthSize; }
    /// Bytes per vertex.
    unsigned GetStride() const { return mStride; }
    /// The flexible-vertex-format code: the elements' bits plus the texture-set count << 8.
    std::uint32_t GetFvf() const;
    /// The position element (a copy of the first element).
    const VertexElement& GetPositionElement() const { return mPosition; }
    /// Every element, in order.
    const std::vector<VertexElement>& GetElements() const { return mElements; }
    /// The texture-coordinate sets, in order.
    const std::vector<TexCoordElement>& GetTexCoordElements() const { return mTexCoords; }

private:
    static std::uint32_t TexCoordBits(unsigned components, unsigned set);

    unsigned mId = 0;
    unsigned mInitialCacheSize;
    unsigned mGrowthSize;
    unsigned mStride;
    std::uint32_t mFvf = 0;
    VertexElement mPosition;
    std::vector<VertexElement> mElements;
    std::vector<TexCoordElement> mTexCoords;
};

} // namespace render
