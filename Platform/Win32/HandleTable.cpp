#include "Platform/Win32/HandleTable.h"

#include <atomic>
#include <cstdint>

namespace win32::detail
{

HANDLE NextHandleValue()
{
    static std::atomic<std::uintptr_t> sNext{0};
    const std::uintptr_t value = (sNext.fetch_add(1) + 1) * 4;
    return reinterpret_cast<HANDLE>(value);
}

} // namespace win32::detail
