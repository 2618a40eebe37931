#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"
#include "Core/Render/IndexBufferImpl.h"
#include "Core/Render/Render.h"

#include <memory>

namespace render
{

/// The owner of one dynamic platform buffer of indices I (unsigned short or unsigned int).
template <typename I>
class IndexBuffer : public base::NoCopy
{
public:
    /// The element the buffer holds.
    using Element = I;

    static_assert(sizeof(I) == 2 || sizeof(I) == 4, "indices are 16 or 32 bits");

    /// A new buffer for count indices, created by render.
    static OBResultEnum Create(Render* render, unsigned count, std::unique_ptr<IndexBuffer>& out)
    {
        std::unique_ptr<IndexBufferImpl> impl;
        const OBResultEnum result = render->CreateIndexBuffer(sizeof(I), count, true, impl);
        if (result != OB_OK)
            return result;
        out.reset(new IndexBuffer(std::move(impl)));
        return OB_OK;
    }

    /// The platform buffer.
    IndexBufferImpl* GetImpl() const { return mImpl.get(); }

private:
    explicit IndexBuffer(std::unique_ptr<IndexBufferImpl> impl) : mImpl(std::move(impl)) {}

    std::unique_ptr<IndexBufferImpl> mImpl;
};

} // namespace render
