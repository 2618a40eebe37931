#pragma once

#include "Platform/D3D9/IDirect3DResource9.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace d3d9
{

/// Base of vertex and index buffers: an OpenGL buffer object, which a lock maps for the caller to
/// write (and, without D3DLOCK_DISCARD, to read) in place, as a Direct3D driver maps a dynamic
/// buffer: nothing is copied at the unlock.
class BufferResource : public IDirect3DResource9
{
public:
    /// Locks size bytes from offset (0, 0: the whole buffer); D3DLOCK_DISCARD gives up the old
    /// contents (the buffer may move to fresh memory while draws still read the old). Without it
    /// the bytes read as they were. D3DERR_INVALIDCALL when locked already, out of range or when
    /// OpenGL cannot map the buffer (no context).
    HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags);

    /// Ends the lock: the written bytes are the device's. D3DERR_INVALIDCALL when not locked.
    HRESULT Unlock();

    /// The OpenGL buffer; 0 when it could not be made.
    unsigned GlBuffer() const { return mGlBuffer; }

    /// The size in bytes.
    UINT Size() const { return mSize; }

    /// The bytes as the locks since the buffer was made left them, where the buffer keeps a copy
    /// of them for the device to read; null where it does not.
    const std::uint8_t* Copy() const { return mCopy.get(); }

protected:
    /// A buffer of size bytes whose contents are undefined until a lock writes them (draws read
    /// only what was written); dynamic buffers are rewritten often. Where the device reads what
    /// it draws (IDirect3DDevice9::ReadsDrawnBuffers), the buffer keeps a copy of its bytes,
    /// zero-filled at first (by calloc: fresh pages come zeroed from the system and are touched
    /// only where a lock writes).
    BufferResource(IDirect3DDevice9& device, UINT size, bool dynamic, D3DPOOL pool);
    /// Deletes the OpenGL buffer (which ends a lock).
    ~BufferResource() override;

    /// Called by Lock with the size bytes from offset it mapped at bytes, before the caller has
    /// them; discarded: the lock gives up the contents.
    virtual void Mapped(std::uint8_t* bytes, UINT offset, UINT size, bool discarded);
    /// Called by Unlock while the lock's size bytes from offset are still mapped at bytes, after
    /// the caller wrote them; discarded: the lock gave up the rest of the contents.
    virtual void Written(const std::uint8_t* bytes, UINT offset, UINT size, bool discarded);

private:
    /// Gives back what calloc gave.
    struct FreeBytes
    {
        void operator()(std::uint8_t* bytes) const { std::free(bytes); }
    };

    UINT mSize;
    unsigned mGlBuffer = 0;
    bool mLocked = false;
    std::uint8_t* mMapped = nullptr; ///< the locked bytes
    UINT mLockOffset = 0;
    UINT mLockSize = 0;
    bool mLockDiscards = false;
    std::unique_ptr<std::uint8_t[], FreeBytes> mCopy; ///< see Copy; null where not kept
};

} // namespace d3d9
