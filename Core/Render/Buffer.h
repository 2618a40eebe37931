#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

namespace render
{

class Render;

/// A device buffer of fixed-size elements (vertices or indices), written while locked. It is
/// registered with its render from construction to destruction, so that the backend can drop
/// and re-create it around a device loss.
class Buffer : public base::NoCopy
{
public:
    /// Registers the buffer with render; it holds nothing until created.
    explicit Buffer(Render* render);
    /// Unregisters the buffer.
    virtual ~Buffer();

    /// Locks the whole buffer for writing, discarding its contents; nothing is used afterwards.
    virtual OBResultEnum Lock() = 0;
    /// Unlocks the buffer; nothing is used afterwards.
    virtual OBResultEnum Unlock() = 0;
    /// Re-creates a device object that the loss dropped.
    virtual OBResultEnum OnResetDevice() = 0;
    /// Drops the device object when it cannot survive a reset.
    virtual OBResultEnum OnLostDevice() = 0;
    /// True when there is no device object or the buffer is not locked.
    virtual bool IsNotReady() const = 0;

    /// Takes room for n elements after those used: out points at the first, granted tells how
    /// many fit (fewer than n when the buffer fills; 0 and null when it is full). OB_FAIL only
    /// when the buffer is not ready.
    OBResultEnum Reserve(unsigned n, void*& out, unsigned& granted);

    /// The render the buffer belongs to.
    Render* GetRender() const { return mRender; }
    /// Bytes per element: the vertex stride, or 2 or 4 for indices.
    unsigned GetElementSize() const { return mElementSize; }
    /// The number of elements the buffer holds.
    unsigned GetCapacity() const { return mCapacity; }
    /// True while locked.
    bool IsLocked() const { return mLocked; }
    /// The elements taken since the lock.
    unsigned GetUsed() const { return mUsed; }

protected:
    /// Stores the element size and the capacity of a created buffer.
    void SetLayout(unsigned elementSize, unsigned capacity);
    /// The buffer is locked with its memory at data; nothing is used.
    void SetLocked(void* data);
    /// The buffer is unlocked; nothing is used.
    void SetUnlocked();

private:
    Render* mRender;
    unsigned mElementSize = 0;
    unsigned mCapacity = 0;
    bool mLocked = false;
    unsigned char* mData = nullptr;
    unsigned mUsed = 0;
};

} // namespace render
