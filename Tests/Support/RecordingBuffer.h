#pragma once

#include "Core/Base/Result.h"
#include "Tests/Support/Named.h"
#include "Tests/Support/RecordingRender.h"

#include <string>
#include <vector>

namespace test
{

/// The memory and locking of the recording backend's buffers, over Base (VertexBufferImpl or
/// IndexBufferImpl). The memory stands in for the device buffer: a lost dynamic buffer drops
/// it and a reset makes it again. Lock, unlock, loss and reset become events ("Lock name", ...).
template <typename Base>
class RecordingBuffer : public Base, public Named
{
public:
    /// A buffer of render's called name, holding nothing until created.
    RecordingBuffer(render::Render* render, std::string name) : Base(render), Named(std::move(name)) {}

    /// Locks the memory ("Lock name"); OB_FAIL without memory, when locked, or when it fails.
    OBResultEnum Lock() override
    {
        if (mMemory.empty() || this->IsLocked() || Recorder().Event("Lock " + Name()) != OB_OK)
            return OB_FAIL;
        this->SetLocked(mMemory.data());
        return OB_OK;
    }

    /// Unlocks ("Unlock name"); OB_FAIL when not locked or when it fails.
    OBResultEnum Unlock() override
    {
        if (!this->IsLocked() || Recorder().Event("Unlock " + Name()) != OB_OK)
            return OB_FAIL;
        this->SetUnlocked();
        return OB_OK;
    }

    /// A dynamic buffer gets its memory again ("Reset name").
    OBResultEnum OnResetDevice() override
    {
        if (mDynamic && mMemory.empty())
            mMemory.assign(static_cast<std::size_t>(this->GetCapacity()) * this->GetElementSize(), 0);
        return Recorder().Event("Reset " + Name());
    }

    /// A dynamic buffer drops its memory ("Lost name").
    OBResultEnum OnLostDevice() override
    {
        if (mDynamic)
        {
            mMemory.clear();
            mMemory.shrink_to_fit();
        }
        return Recorder().Event("Lost " + Name());
    }

    /// True without memory or while unlocked.
    bool IsNotReady() const override { return mMemory.empty() || !this->IsLocked(); }

    /// The buffer's memory (empty when it holds no device buffer).
    const std::vector<unsigned char>& Memory() const { return mMemory; }

protected:
    /// Makes the memory for count elements of elementSize bytes; OB_FAIL when it exists, when
    /// it would be empty or when "Create name" fails.
    OBResultEnum Allocate(unsigned elementSize, unsigned count, bool dynamic)
    {
        if (!mMemory.empty() || count == 0 || elementSize == 0 || Recorder().Fails("Create " + Name()))
            return OB_FAIL;
        this->SetLayout(elementSize, count);
        mDynamic = dynamic;
        mMemory.assign(static_cast<std::size_t>(count) * elementSize, 0);
        return OB_OK;
    }

    /// The render as the recording backend.
    RecordingRender& Recorder() const { return *static_cast<RecordingRender*>(this->GetRender()); }

private:
    std::vector<unsigned char> mMemory;
    bool mDynamic = false;
};

} // namespace test
