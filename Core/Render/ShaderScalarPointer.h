#pragma once

#include "Core/Math/Matrix4.h"
#include "Core/Render/CommandBuffer.h"
#include "Core/Render/ShaderScalarVariableImpl.h"
#include "Core/Render/ShaderVariable.h"

#include <memory>

namespace render
{

/// A scalar variable whose value is a pointer to Count values of T (a math::Matrix4 for the
/// projection). The pointer itself is recorded, so the values are read when the command stream
/// is replayed, not when it is recorded: they must outlive the frame (the projections of the
/// render and of render targets do).
template <typename T, int Count>
class ShaderScalarPointer : public ShaderVariable
{
public:
    /// A variable of owner over its platform constant (owned), with a null value.
    ShaderScalarPointer(ShaderImpl* owner, std::unique_ptr<ShaderScalarVariableImpl> impl)
        : ShaderVariable(owner), mImpl(std::move(impl))
    {
    }

    /// Stores value and flags the variable, unless value is the pointer already held.
    void Set(const T* value)
    {
        if (value == mValue)
            return;
        mValue = value;
        SetDirty(true);
    }

    /// The pointer held.
    const T* GetValue() const { return mValue; }

    /// Records the pointer (8 bytes).
    OBResultEnum Write(CommandBuffer& stream) override { return stream.WriteReference(mValue); }

    /// Reads a recorded pointer and writes what it points to into the constant.
    OBResultEnum Read(CommandBuffer& stream) override
    {
        const T* value = nullptr;
        if (stream.ReadReference(value) != OB_OK)
            return OB_FAIL;
        return Apply(value);
    }

private:
    OBResultEnum Apply(const math::Matrix4* value) { return mImpl->SetMatrix(value); }

    std::unique_ptr<ShaderScalarVariableImpl> mImpl;
    const T* mValue = nullptr;
};

} // namespace render
