#pragma once

#include "Platform/D3D9/IUnknown.h"

#include <cstdint>
#include <vector>

namespace d3d9
{

/// A block of bytes from the shader compiler: compiled code or the compiler's messages
/// (NUL-terminated text).
class ID3DXBuffer : public IUnknown
{
public:
    /// A buffer holding a copy of the bytes.
    explicit ID3DXBuffer(std::vector<std::uint8_t> bytes);

    /// The first byte.
    void* GetBufferPointer() { return mBytes.data(); }

    /// The number of bytes.
    DWORD GetBufferSize() const { return static_cast<DWORD>(mBytes.size()); }

private:
    std::vector<std::uint8_t> mBytes;
};

using LPD3DXBUFFER = ID3DXBuffer*;

} // namespace d3d9
