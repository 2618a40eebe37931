#include "Core/Render/DrawParam.h"

#include "Core/Base/LogSite.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/VertexFormatRegistry.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum DrawParam::TransformPoints(math::Vector2* points, unsigned count)
{
    const VertexFormat& format = *VertexFormatRegistry::Get(SVertex2D::kFormatId);
    for (unsigned i = 0; i < count; ++i)
    {
        SVertex2D vertex{points[i].x, points[i].y, 0.0f, 1.0f, 0, 0, 0.0f, 0.0f};
        if (TransformVertices(&vertex, format, 1) != OB_OK)
            return OB_FAIL;
        points[i] = {vertex.x, vertex.y};
    }
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void DrawParam::ReportFailure(OBResultEnum result)
{
    if (result != OB_OK)
        OB_LOG(L"A draw failed and does not appear\n");
}

} // namespace render
