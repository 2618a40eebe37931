#include "Core/Render/VertexFormatRegistry.h"

#include "Core/Render/BufferDoubleCacheCreatorConcrete.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/SVertexGeom.h"
#include "Core/Render/SVertexRT.h"

#include <memory>
#include <vector>

namespace render
{

namespace
{

struct Registry
{
    std::vector<VertexFormat> formats;
    std::vector<std::unique_ptr<BufferDoubleCacheCreator>> creators;

    /// Stores format at the next id with the cache creator of record V.
    template <typename V>
    void Register(VertexFormat format)
    {
        const auto id = static_cast<unsigned>(formats.size());
        format.SetId(id);
        formats.push_back(std::move(format));
        if (creators.size() <= id)
            creators.resize(id + 1);
        creators[id] = std::make_unique<BufferDoubleCacheCreatorConcrete<V>>();
    }
};

VertexFormat Format2D()
{
    VertexFormat format(40960, 10240, sizeof(SVertex2D));
    format.AddElement("pos", VERTEX_USAGE_POSITION_XYZW, 4, 16, 0);
    format.AddElement("diff", VERTEX_USAGE_DIFFUSE, 4, 4, 16);
    format.AddElement("spec", VERTEX_USAGE_SPECULAR, 4, 4, 20);
    format.AddElement("tutv", VERTEX_USAGE_TEXCOORD, 2, 8, 24);
    return format;
}

VertexFormat FormatGeom()
{
    VertexFormat format(5120, 1024, sizeof(SVertexGeom));
    format.AddElement("pos", VERTEX_USAGE_POSITION_XYZ, 3, 12, 0);
    format.AddElement("diff", VERTEX_USAGE_DIFFUSE, 4, 4, 12);
    return format;
}

VertexFormat FormatRT()
{
    VertexFormat format(0, 0, sizeof(SVertexRT));
    format.AddElement("pos", VERTEX_USAGE_POSITION_XYZW, 4, 16, 0);
    format.AddElement("tutv", VERTEX_USAGE_TEXCOORD, 2, 8, 16);
    return format;
}

Registry& TheRegistry()
{
    // Ids follow this order; each record's kFormatId names its place.
    static Registry sRegistry = []
    {
        Registry registry;
        registry.Register<SVertex2D>(Format2D());
        registry.Register<SVertexGeom>(FormatGeom());
        registry.Register<SVertexRT>(FormatRT());
        return registry;
    }();
    return sRegistry;
}

// Fills the registry before main, so that it outlives every singleton.
[[maybe_unused]] const Registry& sFilledBeforeMain = TheRegistry();

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

const VertexFormat* VertexFormatRegistry::Get(unsigned id)
{
    const Registry& registry = TheRegistry();
    return id < registry.formats.size() ? &registry.formats[id] : nullptr;
}

unsigned VertexFormatRegistry::GetCount()
{
    return static_cast<unsigned>(TheRegistry().formats.size());
}

const BufferDoubleCacheCreator* VertexFormatRegistry::GetCacheCreator(unsigned id)
{
    const Registry& registry = TheRegistry();
    return id < registry.creators.size() ? registry.creators[id].get() : nullptr;
}

} // namespace render
