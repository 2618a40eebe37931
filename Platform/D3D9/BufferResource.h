#pragma once

#include "Platform/D3D9/IDirect3DResource9.h"

#include <cstdint>
#include <vector>

namespace d3d9
{

/// Base of vertex and index buffers: an OpenGL buffer object and a copy in main memory that locks
/// hand out; an unlock uploads what was locked (the whole buffer after a discard).
class BufferResource : public IDirect3DResource9
{
public:
    /// Locks size bytes from offset (0, 0: the whole buffer) for writing; D3DLOCK_DISCARD gives up
    /// the old contents. D3DERR_INVALIDCALL when locked already or out of range.
    HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags);

    /// Ends the lock: the written bytes reach the device. D3DERR_INVALIDCALL when not locked.
    HRESULT Unlock();

    /// The OpenGL buffer; 0 when it could not be made.
    unsigned GlBuffer() const { return mGlBuffer; }

    /// The size in bytes.
    UINT Size() const { return static_cast<UINT>(mBytes.size()); }

protected:
    /// A zero-filled buffer of size bytes; dynamic buffers are rewritten often.
    BufferResource(IDirect3DDevice9& device, UINT size, bool dynamic, D3DPOOL pool);
    /// Deletes the OpenGL buffer.
    ~BufferResource() override;

private:
    std::vector<std::uint8_t> mBytes;
    unsigned mGlBuffer = 0;
    bool mDynamic;
    bool mLocked = false;
    bool mDiscard = false;
    UINT mLockOffset = 0;
    UINT mLockSize = 0;
};

} // namespace d3d9
