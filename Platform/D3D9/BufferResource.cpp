#include "Platform/D3D9/BufferResource.h"

#include "Platform/D3D9/Gl.h"
#include "Platform/D3D9/IDirect3DDevice9.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace d3d9
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

BufferResource::BufferResource(IDirect3DDevice9& device, UINT size, bool dynamic, D3DPOOL pool)
    : IDirect3DResource9(device, pool), mSize(size)
{
    if (!Device().MakeCurrent())
        return;
    glGenBuffers(1, &mGlBuffer);
    glBindBuffer(GL_COPY_WRITE_BUFFER, mGlBuffer);
    glBufferData(GL_COPY_WRITE_BUFFER, size, nullptr, dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    if (glGetError() != GL_NO_ERROR)
    {
        glDeleteBuffers(1, &mGlBuffer);
        mGlBuffer = 0;
        return;
    }
    if (Device().ReadsDrawnBuffers())
        mCopy.reset(static_cast<std::uint8_t*>(std::calloc(size, 1)));
}

BufferResource::~BufferResource()
{
    Device().MakeCurrent();
    glDeleteBuffers(1, &mGlBuffer);
}

// ---------------------------------------------------------------------------------------------
// Public operations

HRESULT BufferResource::Lock(UINT offset, UINT size, void** data, DWORD flags)
{
    if (data == nullptr || mLocked || offset > Size())
        return D3DERR_INVALIDCALL;
    if (size == 0)
        size = Size() - offset;
    if (size > Size() - offset || size == 0 || mGlBuffer == 0 || !Device().MakeCurrent())
        return D3DERR_INVALIDCALL;
    const bool discard = (flags & D3DLOCK_DISCARD) != 0;
    if (mCopy)
        *data = mCopy.get() + offset;
    else
        *data = MapRange(offset, size, discard);
    if (*data == nullptr)
        return D3DERR_INVALIDCALL;
    mLocked = true;
    mLockOffset = offset;
    mLockSize = size;
    mLockDiscards = discard;
    return D3D_OK;
}

HRESULT BufferResource::Unlock()
{
    if (!mLocked)
        return D3DERR_INVALIDCALL;
    mLocked = false;
    if (mCopy)
    {
        NotePending(mLockOffset, mLockSize, mLockDiscards);
        Written(mLockOffset, mLockSize, mLockDiscards);
        return D3D_OK;
    }
    if (!Device().MakeCurrent())
        return D3D_OK; // the context went with the window, and the buffer with it
    glBindBuffer(GL_COPY_WRITE_BUFFER, mGlBuffer);
    glUnmapBuffer(GL_COPY_WRITE_BUFFER);
    return D3D_OK;
}

void BufferResource::Upload(UINT begin, UINT end)
{
    if (mPendingBegin >= mPendingEnd || end <= mPendingBegin || begin >= mPendingEnd)
        return;
    // At least a step at a time: every upload costs the driver more than its bytes.
    const UINT step = std::min(kUploadStep, mPendingEnd - mPendingBegin);
    const UINT until = std::min(mPendingEnd, std::max(end, mPendingBegin + step));
    glBindBuffer(GL_COPY_WRITE_BUFFER, mGlBuffer);
    glBufferSubData(GL_COPY_WRITE_BUFFER, mPendingBegin, until - mPendingBegin, mCopy.get() + mPendingBegin);
    Uploaded(mPendingBegin, until);
    mPendingBegin = until;
}

// ---------------------------------------------------------------------------------------------
// Protected operations

void BufferResource::Written(UINT, UINT, bool)
{
}

void BufferResource::Uploaded(UINT, UINT)
{
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void* BufferResource::MapRange(UINT offset, UINT size, bool discard)
{
    const GLbitfield access = GL_MAP_WRITE_BIT | (discard ? GL_MAP_INVALIDATE_BUFFER_BIT : GL_MAP_READ_BIT);
    glBindBuffer(GL_COPY_WRITE_BUFFER, mGlBuffer);
    return glMapBufferRange(GL_COPY_WRITE_BUFFER, offset, size, access);
}

void BufferResource::NotePending(UINT offset, UINT size, bool discarded)
{
    if (discarded || mPendingBegin >= mPendingEnd)
    {
        mPendingBegin = offset; // a discard gives up what OpenGL was still to get
        mPendingEnd = offset + size;
        return;
    }
    mPendingBegin = std::min(mPendingBegin, offset);
    mPendingEnd = std::max(mPendingEnd, offset + size);
}

} // namespace d3d9
