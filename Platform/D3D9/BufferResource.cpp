#include "Platform/D3D9/BufferResource.h"

#include "Platform/D3D9/Gl.h"
#include "Platform/D3D9/IDirect3DDevice9.h"

namespace d3d9
{

// ---- construction and destruction ----

BufferResource::BufferResource(IDirect3DDevice9& device, UINT size, bool dynamic, D3DPOOL pool)
    : IDirect3DResource9(device, pool), mBytes(size, 0), mDynamic(dynamic)
{
    if (!Device().MakeCurrent())
        return;
    glGenBuffers(1, &mGlBuffer);
    glBindBuffer(GL_COPY_WRITE_BUFFER, mGlBuffer);
    glBufferData(GL_COPY_WRITE_BUFFER, size, mBytes.data(), mDynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    if (glGetError() != GL_NO_ERROR)
    {
        glDeleteBuffers(1, &mGlBuffer);
        mGlBuffer = 0;
    }
}

BufferResource::~BufferResource()
{
    Device().MakeCurrent();
    glDeleteBuffers(1, &mGlBuffer);
}

// ---- public operations ----

HRESULT BufferResource::Lock(UINT offset, UINT size, void** data, DWORD flags)
{
    if (data == nullptr || mLocked || offset > Size())
        return D3DERR_INVALIDCALL;
    if (size == 0)
        size = Size() - offset;
    if (size > Size() - offset)
        return D3DERR_INVALIDCALL;
    mLocked = true;
    mDiscard = (flags & D3DLOCK_DISCARD) != 0;
    mLockOffset = offset;
    mLockSize = size;
    *data = mBytes.data() + offset;
    return D3D_OK;
}

HRESULT BufferResource::Unlock()
{
    if (!mLocked)
        return D3DERR_INVALIDCALL;
    mLocked = false;
    Device().MakeCurrent();
    glBindBuffer(GL_COPY_WRITE_BUFFER, mGlBuffer);
    if (mDiscard) // a fresh store: draws still reading the old contents keep them
        glBufferData(GL_COPY_WRITE_BUFFER, Size(), mBytes.data(), mDynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    else
        glBufferSubData(GL_COPY_WRITE_BUFFER, mLockOffset, mLockSize, mBytes.data() + mLockOffset);
    return D3D_OK;
}

} // namespace d3d9
