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
///
/// Where the buffer keeps a copy of its bytes (IDirect3DDevice9::ReadsDrawnBuffers), a lock
/// hands out the copy instead, and OpenGL gets the written bytes only when a draw reads them
/// (Upload): a caller that locks a whole buffer and fills the start of it costs what it fills.
class BufferResource : public IDirect3DResource9
{
public:
    /// The fewest bytes Upload hands OpenGL at a time (fewer only at the end of what is to go).
    static constexpr UINT kUploadStep = 64 * 1024;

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

    /// Before a draw that reads the bytes from begin to end (with the context current): hands
    /// OpenGL the bytes that locks wrote and it does not have yet, from the first of them up to
    /// end, or kUploadStep bytes where end comes sooner. Nothing where the buffer keeps no copy
    /// (the locks wrote into OpenGL's memory).
    void Upload(UINT begin, UINT end);

protected:
    /// A buffer of size bytes whose contents are undefined until a lock writes them (draws read
    /// only what was written); dynamic buffers are rewritten often. Where the device reads what
    /// it draws (IDirect3DDevice9::ReadsDrawnBuffers), the buffer keeps a copy of its bytes,
    /// zero-filled at first (by calloc: fresh pages come zeroed from the system).
    BufferResource(IDirect3DDevice9& device, UINT size, bool dynamic, D3DPOOL pool);
    /// Deletes the OpenGL buffer (which ends a lock).
    ~BufferResource() override;

    /// The copy of the bytes (see Copy), to write; null where the buffer keeps none.
    std::uint8_t* CopyToWrite() { return mCopy.get(); }

    /// Called by Unlock where the buffer keeps a copy, for the lock's size bytes from offset;
    /// discarded: the lock gave up the rest of the contents.
    virtual void Written(UINT offset, UINT size, bool discarded);
    /// Called by Upload once the bytes from begin to end of the copy went to OpenGL.
    virtual void Uploaded(UINT begin, UINT end);

private:
    /// Gives back what calloc gave.
    struct FreeBytes
    {
        void operator()(std::uint8_t* bytes) const { std::free(bytes); }
    };

    /// Maps size bytes from offset of the OpenGL buffer for a lock; null when OpenGL cannot.
    void* MapRange(UINT offset, UINT size, bool discard);
    /// Adds the size bytes from offset that a lock wrote to those OpenGL is still to get (after
    /// a discard, they are all it is to get).
    void NotePending(UINT offset, UINT size, bool discarded);

    UINT mSize;
    unsigned mGlBuffer = 0;
    bool mLocked = false;
    UINT mLockOffset = 0;
    UINT mLockSize = 0;
    bool mLockDiscards = false;
    // The bytes locks wrote that OpenGL does not have yet: from mPendingBegin to mPendingEnd
    // (none when equal).
    UINT mPendingBegin = 0;
    UINT mPendingEnd = 0;
    std::unique_ptr<std::uint8_t[], FreeBytes> mCopy; ///< see Copy; null where not kept
};

} // namespace d3d9
