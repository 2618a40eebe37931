#include "Core/Render/Buffer.h"

#include "Core/Render/Render.h"

#include <cstdint>

namespace render
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Buffer::Buffer(Render* render) : mRender(render)
{
    mRender->RegisterBuffer(this);
}

Buffer::~Buffer()
{
    mRender->UnregisterBuffer(this);
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum Buffer::Reserve(unsigned n, void*& out, unsigned& granted)
{
    if (IsNotReady())
        return OB_FAIL;
    if (mUsed >= mCapacity)
    {
        out = nullptr;
        granted = 0;
        return OB_OK;
    }
    out = mData + static_cast<std::size_t>(mUsed) * mElementSize;
    const unsigned room = mCapacity - mUsed;
    granted = n < room ? n : room;
    mUsed += granted;
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Protected operations

void Buffer::SetLayout(unsigned elementSize, unsigned capacity)
{
    mElementSize = elementSize;
    mCapacity = capacity;
}

void Buffer::SetLocked(void* data)
{
    mLocked = true;
    mData = static_cast<unsigned char*>(data);
    mUsed = 0;
}

void Buffer::SetUnlocked()
{
    mLocked = false;
    mData = nullptr;
    mUsed = 0;
}

} // namespace render
