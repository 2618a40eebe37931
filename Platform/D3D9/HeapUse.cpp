#include "Platform/D3D9/HeapUse.h"

#include <malloc.h>

namespace d3d9
{

void HeapUse::KeepLargeBlocks()
{
    static const bool kept = []
    { return mallopt(M_MMAP_THRESHOLD, 32 << 20) == 1 && mallopt(M_TRIM_THRESHOLD, 64 << 20) == 1; }();
    (void)kept;
}

bool HeapUse::ReturnFreePages()
{
    if (mChangedBytes < kReturnAfterBytes)
        return false;
    mChangedBytes = 0;
    malloc_trim(0);
    return true;
}

} // namespace d3d9
