#pragma once

#include "Core/Base/Result.h"
#include "Core/Resource/Resource.h"

#include <memory>

namespace math
{
class Matrix4;
}

namespace render
{

class Render;
class ShaderImpl;
template <typename T, int Count>
class ShaderScalarPointer;

/// A shader the drawing code draws with: the engine-side owner of one compiled program and of
/// the variables the drawing code sets on it, here the projection "Proj" of the vertex stage.
/// A resource: made loaded over a compiled program (the render's built-in shaders), or loaded
/// by name from the sources name + "VS.hlsl" and name + "PS.hlsl".
class Shader : public resource::Resource
{
public:
    /// The vertex constant of the projection.
    static constexpr const char* kProjectionName = "Proj";

    /// Takes ownership of program, compiled by render; the shader is loaded. The render binds
    /// the variables next (BindVariables).
    Shader(std::unique_ptr<ShaderImpl> program, Render* render);
    /// Deletes the program with its variables.
    ~Shader() override;

    /// Hands the shader back to the resource manager.
    OBResultEnum Release() override;

    /// Adds the program's variables: the matrix "Proj" of the vertex stage. Returns the first failure.
    virtual OBResultEnum BindVariables();

    /// The projection the vertex stage uses from the next draw on; a pointer other than the one
    /// held flags the variable. The matrix must outlive the frame. OB_FAIL without a program or
    /// before BindVariables.
    OBResultEnum SetProjection(const math::Matrix4* projection);

    /// The compiled program; null while unloaded.
    ShaderImpl* GetImpl() const { return mProgram.get(); }
    /// The render that compiled the program.
    Render* GetRender() const { return mRender; }

protected:
    /// Compiles name + "VS.hlsl" and name + "PS.hlsl" through the render, then binds the variables.
    OBResultEnum OnLoad() override;
    /// Deletes the program and its variables. Returns OB_OK.
    OBResultEnum OnUnLoad() override;

private:
    Render* mRender;
    std::unique_ptr<ShaderImpl> mProgram;
    ShaderScalarPointer<math::Matrix4, 1>* mProjection = nullptr;
};

} // namespace render
