#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"
#include "Core/Render/Render.h"
#include "Core/Render/VertexBufferImpl.h"
#include "Core/Render/VertexFormatRegistry.h"

#include <memory>

namespace render
{

/// The owner of one dynamic platform buffer of vertices V.
template <typename V>
class VertexBuffer : public base::NoCopy
{
public:
    /// The element the buffer holds.
    using Element = V;

    /// A new buffer for count vertices of V's format, created by render.
    static OBResultEnum Create(Render* render, unsigned count, std::unique_ptr<VertexBuffer>& out)
    {
        std::unique_ptr<VertexBufferImpl> impl;
        const OBResultEnum result =
            render->CreateVertexBuffer(*VertexFormatRegistry::Get(V::kFormatId), count, true, impl);
        if (result != OB_OK)
            return result;
        out.reset(new VertexBuffer(std::move(impl)));
        return OB_OK;
    }

    /// The platform buffer.
    VertexBufferImpl* GetImpl() const { return mImpl.get(); }

private:
    explicit VertexBuffer(std::unique_ptr<VertexBufferImpl> impl) : mImpl(std::move(impl)) {}

    std::unique_ptr<VertexBufferImpl> mImpl;
};

} // namespace render
