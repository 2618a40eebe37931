#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

#include <memory>
#include <string>
#include <vector>

namespace math
{
class Matrix4;
}

namespace render
{

class CommandBuffer;
class Render;
class ShaderScalarVariableImpl;
class ShaderTextureVariableImpl;
class ShaderVariable;
template <typename T, int Count>
class ShaderScalarPointer;
template <int Count>
class ShaderTextureVariable;

/// The stages of a program, as CreateScalarVariable numbers them.
enum ShaderStageEnum
{
    SHADER_STAGE_VERTEX = 0, ///< the vertex shader
    SHADER_STAGE_PIXEL = 1,  ///< the pixel shader
};

/// A compiled shader program on the device, with the variables the drawing code sets on it.
/// A variable's index is its position among the program's variables. The program is registered
/// with its render from construction to destruction.
class ShaderImpl : public base::NoCopy
{
public:
    /// The most variables a program holds: counts and indices travel as bytes.
    static constexpr unsigned kMaxVariables = 255;

    /// Registers the program with render; the program starts flagged as changed.
    explicit ShaderImpl(Render* render);
    /// Deletes the variables and unregisters the program.
    virtual ~ShaderImpl();

    /// Re-creates what a device loss dropped.
    virtual OBResultEnum OnResetDevice() = 0;
    /// Drops what cannot survive a device reset.
    virtual OBResultEnum OnLostDevice() = 0;
    /// The render made this the recorded program.
    virtual OBResultEnum OnBind() = 0;
    /// Another program replaced this one as the recorded program.
    virtual OBResultEnum OnUnbind() = 0;

    /// The platform constant called name of stage (a ShaderStageEnum); null when the program
    /// cannot make one.
    virtual std::unique_ptr<ShaderScalarVariableImpl> CreateScalarVariable(const std::string& name, int stage) = 0;
    /// The platform sampler called name of the pixel stage; null when the stage has none of that name.
    virtual std::unique_ptr<ShaderTextureVariableImpl> CreateTextureVariable(const std::string& name) = 0;

    /// Appends variable (owned from now on) at the next index; OB_FAIL beyond kMaxVariables.
    OBResultEnum AppendVariable(std::unique_ptr<ShaderVariable> variable);
    /// Appends a matrix variable over the constant called name of stage and hands it out (it
    /// stays the program's); OB_FAIL, with out null, when the constant cannot be made.
    OBResultEnum AddMatrixVariable(const std::string& name, int stage, ShaderScalarPointer<math::Matrix4, 1>*& out);
    /// Appends a texture variable over the pixel sampler called name and hands it out (it stays
    /// the program's); OB_FAIL, with out null, when the sampler cannot be made.
    OBResultEnum AddTextureVariable(const std::string& name, ShaderTextureVariable<1>*& out);

    /// Records the flagged variables: the count byte, then each one's index byte and value, in
    /// index order; then clears the program's changed flag (the variables keep theirs).
    OBResultEnum WriteVariables(CommandBuffer& stream);
    /// Replays what WriteVariables recorded; OB_FAIL on a short read, an index without a
    /// variable or a variable's failure.
    OBResultEnum ReadVariables(CommandBuffer& stream);
    /// Flags every variable, so that the next recording sends all values.
    void InvalidateVariables();

    /// True when some variable changed since the program's variables were last recorded.
    bool IsChanged() const { return mChanged; }
    /// Flags the program as changed.
    void MarkChanged() { mChanged = true; }
    /// The render the program belongs to.
    Render* GetRender() const { return mRender; }

private:
    template <typename V>
    OBResultEnum Append(std::unique_ptr<V> variable, V*& out);

    std::vector<std::unique_ptr<ShaderVariable>> mVariables;
    Render* mRender;
    bool mChanged = true;
};

} // namespace render
