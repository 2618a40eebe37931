#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/BufferDoubleCacheBase.h"
#include "Core/Render/CacheAllocation.h"

#include <memory>
#include <vector>

namespace render
{

class Render;

/// The per-frame cache of one kind of buffer B (VertexBuffer<V> or IndexBuffer<I>) that draw
/// code takes room from: a main buffer and extra buffers of the growth size, made when a frame
/// needs them and kept for later frames. Every buffer is locked with discard when first used in
/// a frame, written from element 0 onwards, and unlocked at the frame's end.
template <typename B>
class BufferDoubleCache : public BufferDoubleCacheBase
{
public:
    /// The element the buffers hold.
    using Element = typename B::Element;

    /// A cache whose main buffer holds initialSize elements and whose extra buffers hold
    /// growthSize; fails with the main buffer's creation.
    static OBResultEnum Create(Render* render, unsigned initialSize, unsigned growthSize,
                               std::unique_ptr<BufferDoubleCache>& out)
    {
        std::unique_ptr<B> main;
        const OBResultEnum result = B::Create(render, initialSize, main);
        if (result != OB_OK)
            return result;
        out.reset(new BufferDoubleCache(render, std::move(main), growthSize));
        return OB_OK;
    }

    /// Deletes the main buffer, then the extra buffers.
    ~BufferDoubleCache() override
    {
        mMain.reset();
        mExtra.clear();
    }

    /// Opens the frame; OB_FAIL when it is open already.
    OBResultEnum Begin() override
    {
        if (mInFrame)
            return OB_FAIL;
        mInFrame = true;
        return OB_OK;
    }

    /// Unlocks the main buffer and every extra buffer that is locked (all of them, whatever
    /// fails), then closes the frame; OB_FAIL when an unlock failed or the frame was not open.
    OBResultEnum End() override
    {
        OBResultEnum result = UnlockIfLocked(*mMain);
        for (const auto& extra : mExtra)
        {
            if (UnlockIfLocked(*extra) != OB_OK)
                result = OB_FAIL;
        }
        if (!mInFrame)
            return OB_FAIL;
        mInFrame = false;
        return result;
    }

    /// Takes room for n elements: the main buffer when it has room, else the first extra buffer
    /// with room, else a new extra buffer when n fits the growth size. out points at the first
    /// element, allocation tells where it landed. OB_FAIL outside a frame, when no buffer can
    /// hold n, or when fewer than n were granted (allocation still describes n).
    OBResultEnum Allocate(unsigned n, Element*& out, CacheAllocation<B>& allocation)
    {
        out = nullptr;
        if (!mInFrame)
            return OB_FAIL;
        B* buffer = FindRoom(n);
        if (buffer == nullptr)
        {
            if (n > mGrowthSize || Grow() != OB_OK)
                return OB_FAIL;
            buffer = mExtra.back().get();
        }
        auto* impl = buffer->GetImpl();
        if (!impl->IsLocked() && impl->Lock() != OB_OK)
            return OB_FAIL;
        allocation = {impl->GetUsed(), n, buffer};
        void* data = nullptr;
        unsigned granted = 0;
        if (impl->Reserve(n, data, granted) != OB_OK)
            return OB_FAIL;
        out = static_cast<Element*>(data);
        return granted < n ? OB_FAIL : OB_OK;
    }

    /// Deletes every extra buffer; OB_FAIL (nothing deleted) within a frame.
    OBResultEnum ReleaseExtraBuffers()
    {
        if (mInFrame)
            return OB_FAIL;
        mExtra.clear();
        return OB_OK;
    }

    /// True between Begin and End.
    bool IsInFrame() const { return mInFrame; }
    /// True when the main buffer has room for n more elements this frame.
    bool MainHasRoom(unsigned n) const { return HasRoom(*mMain, n); }
    /// The main buffer.
    B* GetMainBuffer() const { return mMain.get(); }
    /// The number of extra buffers made so far.
    std::size_t GetExtraBufferCount() const { return mExtra.size(); }

private:
    BufferDoubleCache(Render* render, std::unique_ptr<B> main, unsigned growthSize)
        : mRender(render), mMain(std::move(main)), mGrowthSize(growthSize)
    {
    }

    static bool HasRoom(const B& buffer, unsigned n)
    {
        const auto* impl = buffer.GetImpl();
        return impl->GetCapacity() - impl->GetUsed() >= n;
    }

    static OBResultEnum UnlockIfLocked(const B& buffer)
    {
        return buffer.GetImpl()->IsLocked() ? buffer.GetImpl()->Unlock() : OB_OK;
    }

    B* FindRoom(unsigned n) const
    {
        if (HasRoom(*mMain, n))
            return mMain.get();
        for (const auto& extra : mExtra)
        {
            if (HasRoom(*extra, n))
                return extra.get();
        }
        return nullptr;
    }

    OBResultEnum Grow()
    {
        std::unique_ptr<B> extra;
        const OBResultEnum result = B::Create(mRender, mGrowthSize, extra);
        if (result != OB_OK)
            return result;
        mExtra.push_back(std::move(extra));
        return OB_OK;
    }

    Render* mRender;
    bool mInFrame = false;
    std::unique_ptr<B> mMain;
    unsigned mGrowthSize;
    std::vector<std::unique_ptr<B>> mExtra;
};

} // namespace render
