#include "Platform/D3D9/CompiledStage.h"

#include "Platform/D3D9/Gl.h"
#include "Platform/D3D9/IDirect3DDevice9.h"
#include "Platform/D3D9/Report.h"

#include <string>

namespace d3d9
{

namespace
{

/// Compiles text as the stage's GLSL; 0, reported, when it does not compile.
unsigned CompileGlsl(const BuiltinShader& shader, const char* text)
{
    const GLuint name = glCreateShader(shader.stage == ShaderStage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    glShaderSource(name, 1, &text, nullptr);
    glCompileShader(name);
    GLint compiled = GL_FALSE;
    glGetShaderiv(name, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
        return name;
    char log[1024] = {};
    glGetShaderInfoLog(name, sizeof(log), nullptr, log);
    Report(std::string("the GLSL of built-in shader ") + std::to_string(shader.id) + " does not compile: " + log);
    glDeleteShader(name);
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

CompiledStage::CompiledStage(IDirect3DDevice9& device, const BuiltinShader& shader)
    : DeviceChild(device), mShader(shader)
{
    mTried[0] = true;
    if (Device().MakeCurrent())
        mShaders[0] = CompileGlsl(shader, shader.glsl);
}

CompiledStage::~CompiledStage()
{
    Device().MakeCurrent();
    for (const unsigned shader : mShaders)
        glDeleteShader(shader);
}

// ---------------------------------------------------------------------------------------------
// Public operations

unsigned CompiledStage::GlShader(unsigned variant) const
{
    if (variant >= kVariants)
        return 0;
    if (!mTried[variant])
    {
        mTried[variant] = true;
        mShaders[variant] = CompileGlsl(mShader, VariantGlsl(mShader, variant).c_str());
    }
    return mShaders[variant];
}

} // namespace d3d9
