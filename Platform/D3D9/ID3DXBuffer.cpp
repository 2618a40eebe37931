#include "Platform/D3D9/ID3DXBuffer.h"

namespace d3d9
{

// ---------------------------------------------------------------------------------------------
// Construction

ID3DXBuffer::ID3DXBuffer(std::vector<std::uint8_t> bytes) : mBytes(std::move(bytes))
{
}

} // namespace d3d9
