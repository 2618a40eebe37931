#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/DX9/ReleaseObject.h"
#include "Platform/D3D9/IDirect3DDevice9.h"
#include "Platform/D3D9/Types.h"

#include <memory>

namespace render
{

class Render;

/// What the Direct3D 9 vertex and index buffers share (Impl: VertexBufferImpl or
/// IndexBufferImpl; Resource: the device's buffer kind). A dynamic buffer lives in the default
/// pool: a device loss drops it (ending a lock it was in) and the reset makes it again, empty; a
/// static one lives in the managed pool and survives. Every lock discards the contents. Device
/// calls that fail return OB_FAIL without a log line: the caller decides.
template <class Impl, class Resource>
class BufferImplDX9 : public Impl
{
public:
    /// An empty buffer of render's, made on device (which outlives it).
    BufferImplDX9(Render* render, d3d9::IDirect3DDevice9* device) : Impl(render), mDevice(device) {}
    /// Releases the device buffer.
    ~BufferImplDX9() override { ReleaseDeviceBuffer(); }

    /// Locks the whole device buffer with D3DLOCK_DISCARD; OB_FAIL without one or when locked.
    OBResultEnum Lock() override
    {
        void* data = nullptr;
        if (mBuffer == nullptr || this->IsLocked() || mBuffer->Lock(0, 0, &data, d3d9::D3DLOCK_DISCARD) < 0)
            return OB_FAIL;
        this->SetLocked(data);
        return OB_OK;
    }
    /// Unlocks the device buffer; OB_FAIL without one or when not locked.
    OBResultEnum Unlock() override
    {
        if (mBuffer == nullptr || !this->IsLocked())
            return OB_FAIL;
        const d3d9::HRESULT result = mBuffer->Unlock();
        this->SetUnlocked();
        return result < 0 ? OB_FAIL : OB_OK;
    }
    /// Makes a dynamic buffer's device buffer again.
    OBResultEnum OnResetDevice() override
    {
        if (!mDynamic || mBuffer != nullptr)
            return OB_OK;
        return CreateDeviceBuffer();
    }
    /// Drops a dynamic buffer's device buffer.
    OBResultEnum OnLostDevice() override
    {
        if (mDynamic)
            ReleaseDeviceBuffer();
        return OB_OK;
    }
    /// True without a device buffer or a lock.
    bool IsNotReady() const override { return mBuffer == nullptr || !this->IsLocked(); }

    /// The device buffer; null before Create and after a loss dropped it.
    Resource* GetDeviceBuffer() const { return mBuffer; }

protected:
    /// A new buffer of Derived over device, created with the arguments into out; nothing on
    /// failure.
    template <class Derived, class... Args>
    static OBResultEnum MakeCreated(Render* render, d3d9::IDirect3DDevice9* device, std::unique_ptr<Impl>& out,
                                    const Args&... args)
    {
        auto buffer = std::make_unique<Derived>(render, device);
        const OBResultEnum result = buffer->Create(args...);
        if (result != OB_OK)
            return result;
        out = std::move(buffer);
        return OB_OK;
    }
    /// Stores what Create was given, then makes the device buffer; OB_FAIL when one exists, the
    /// byte size passes 32 bits or the device refuses.
    OBResultEnum CreateWithLayout(unsigned elementSize, unsigned count, bool dynamic)
    {
        if (mBuffer != nullptr || static_cast<unsigned long long>(elementSize) * count > 0xFFFFFFFFull)
            return OB_FAIL;
        mDynamic = dynamic;
        this->SetLayout(elementSize, count);
        return CreateDeviceBuffer();
    }
    /// Asks the device for the buffer of the stored size, usage and pool into out.
    virtual d3d9::HRESULT CreateOnDevice(d3d9::UINT bytes, d3d9::DWORD usage, d3d9::D3DPOOL pool, Resource** out) = 0;
    /// The device.
    d3d9::IDirect3DDevice9* GetDevice() const { return mDevice; }

private:
    OBResultEnum CreateDeviceBuffer()
    {
        const d3d9::DWORD usage =
            mDynamic ? d3d9::D3DUSAGE_DYNAMIC | d3d9::D3DUSAGE_WRITEONLY : d3d9::D3DUSAGE_WRITEONLY;
        const d3d9::D3DPOOL pool = mDynamic ? d3d9::D3DPOOL_DEFAULT : d3d9::D3DPOOL_MANAGED;
        if (CreateOnDevice(this->GetCapacity() * this->GetElementSize(), usage, pool, &mBuffer) < 0)
        {
            mBuffer = nullptr;
            return OB_FAIL;
        }
        return OB_OK;
    }
    void ReleaseDeviceBuffer()
    {
        if (this->IsLocked())
            this->SetUnlocked();
        ReleaseObject(mBuffer);
    }

    d3d9::IDirect3DDevice9* mDevice;
    Resource* mBuffer = nullptr;
    bool mDynamic = false;
};

} // namespace render
