#include "Tests/Support/RecordingVertexBuffer.h"

#include "Core/Render/VertexFormat.h"

namespace test
{

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum RecordingVertexBuffer::Create(const render::VertexFormat& format, unsigned count, bool dynamic)
{
    if (Allocate(format.GetStride(), count, dynamic) != OB_OK)
        return OB_FAIL;
    SetFormatId(format.GetId());
    return OB_OK;
}

} // namespace test
