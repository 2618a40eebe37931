#include "Tests/Support/RecordingIndexBuffer.h"

namespace test
{

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum RecordingIndexBuffer::Create(unsigned indexSize, unsigned count, bool dynamic)
{
    if (indexSize != 2 && indexSize != 4)
        return OB_FAIL;
    return Allocate(indexSize, count, dynamic);
}

} // namespace test
