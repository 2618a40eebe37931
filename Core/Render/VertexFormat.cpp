#include "Core/Render/VertexFormat.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"

namespace render
{

namespace
{

// Flexible-vertex-format bits of the device's vertex declarations.
constexpr std::uint32_t kFvfXyz = 0x2;
constexpr std::uint32_t kFvfXyzw = 0x4002;
constexpr std::uint32_t kFvfNormal = 0x10;
constexpr std::uint32_t kFvfDiffuse = 0x40;
constexpr std::uint32_t kFvfSpecular = 0x80;
constexpr unsigned kFvfTexCountShift = 8;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

VertexFormat::VertexFormat(unsigned initialCacheSize, unsigned growthSize, unsigned stride)
    : mInitialCacheSize(initialCacheSize), mGrowthSize(growthSize), mStride(stride)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum VertexFormat::AddElement(const std::string& name, VertexElementUsage usage, unsigned components,
                                      unsigned size, unsigned offset)
{
    switch (usage)
    {
    case VERTEX_USAGE_POSITION_XYZ:
        mFvf |= kFvfXyz;
        break;
    case VERTEX_USAGE_POSITION_XYZW:
        mFvf |= kFvfXyzw;
        break;
    case VERTEX_USAGE_NORMAL:
        mFvf |= kFvfNormal;
        break;
    case VERTEX_USAGE_DIFFUSE:
        mFvf |= kFvfDiffuse;
        break;
    case VERTEX_USAGE_SPECULAR:
        mFvf |= kFvfSpecular;
        break;
    case VERTEX_USAGE_TEXCOORD:
        if (mTexCoords.size() >= kMaxTexCoordSets || components == 0 || components > 4)
        {
            OB_LOG(L"Vertex element %s: a format holds up to 8 texture sets of 1 to 4 components\n",
                   base::ToWide(name, base::ENCODING_UTF8));
            return OB_FAIL;
        }
        mFvf |= TexCoordBits(components, static_cast<unsigned>(mTexCoords.size()));
        mTexCoords.push_back({components, offset});
        break;
    }
    mElements.push_back({name, components, size, offset});
    if (mElements.size() == 1)
        mPosition = mElements.front();
    return OB_OK;
}

std::uint32_t VertexFormat::GetFvf() const
{
    return mFvf | (static_cast<std::uint32_t>(mTexCoords.size()) << kFvfTexCountShift);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

std::uint32_t VertexFormat::TexCoordBits(unsigned components, unsigned set)
{
    // The size code of set i sits in bits 16 + 2i: 0 for two components, 1 for three, 2 for
    // four, 3 for one.
    static constexpr std::uint32_t kSizeCode[5] = {0, 3, 0, 1, 2};
    return kSizeCode[components] << (16 + 2 * set);
}

} // namespace render
