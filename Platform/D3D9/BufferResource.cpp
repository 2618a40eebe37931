#include "Platform/D3D9/BufferResource.h"

#include "Platform/D3D9/Gl.h"
#include "Platform/D3D9/IDirect3DDevice9.h"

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
    const GLbitfield access = GL_MAP_WRITE_BIT | (discard ? GL_MAP_INVALIDATE_BUFFER_BIT : GL_MAP_READ_BIT);
    glBindBuffer(GL_COPY_WRITE_BUFFER, mGlBuffer);
    *data = glMapBufferRange(GL_COPY_WRITE_BUFFER, offset, size, access);
    if (*data == nullptr)
        return D3DERR_INVALIDCALL;
    mLocked = true;
    mMapped = static_cast<std::uint8_t*>(*data);
    mLockOffset = offset;
    mLockSize = size;
    mLockDiscards = discard;
    Mapped(mMapped, offset, size, discard);
    return D3D_OK;
}

HRESULT BufferResource::Unlock()
{
    if (!mLocked)
        return D3DERR_INVALIDCALL;
    mLocked = false;
    if (!Device().MakeCurrent())
        return D3D_OK; // the context went with the window, and the buffer with it
    if (mCopy)
        std::memcpy(mCopy.get() + mLockOffset, mMapped, mLockSize);
    Written(mMapped, mLockOffset, mLockSize, mLockDiscards);
    glBindBuffer(GL_COPY_WRITE_BUFFER, mGlBuffer);
    glUnmapBuffer(GL_COPY_WRITE_BUFFER);
    return D3D_OK;
}

// ---------------------------------------------------------------------------------------------
// Protected operations

void BufferResource::Mapped(std::uint8_t*, UINT, UINT, bool)
{
}

void BufferResource::Written(const std::uint8_t*, UINT, UINT, bool)
{
}

} // namespace d3d9
