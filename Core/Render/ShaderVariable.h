#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

namespace render
{

class CommandBuffer;
class ShaderImpl;

/// A value that the drawing code sets on a shader program. It is recorded into the command
/// stream when its program's variables are sent and applied to the device when the stream is
/// replayed.
class ShaderVariable : public base::NoCopy
{
public:
    /// A variable of owner, flagged as changed.
    explicit ShaderVariable(ShaderImpl* owner) : mOwner(owner) {}
    virtual ~ShaderVariable() = default;

    /// Records the value; OB_FAIL on a short write.
    virtual OBResultEnum Write(CommandBuffer& stream) = 0;
    /// Reads a recorded value and applies it to the device; OB_FAIL on a short read or a failed set.
    virtual OBResultEnum Read(CommandBuffer& stream) = 0;

    /// Sets the variable's changed flag to dirty and flags its program as changed.
    void SetDirty(bool dirty);
    /// True when the value is sent with the program's next variables.
    bool IsDirty() const { return mChanged; }
    /// The program that owns the variable.
    ShaderImpl* GetOwner() const { return mOwner; }

private:
    ShaderImpl* mOwner;
    bool mChanged = true;
};

} // namespace render
