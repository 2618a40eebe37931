#include "Platform/D3D9/CompiledStage.h"

#include "Platform/D3D9/Gl.h"
#include "Platform/D3D9/IDirect3DDevice9.h"
#include "Platform/D3D9/Report.h"

#include <string>

namespace d3d9
{

// ---- construction and destruction ----

CompiledStage::CompiledStage(IDirect3DDevice9& device, const BuiltinShader& shader)
    : DeviceChild(device), mShader(shader)
{
    if (!Device().MakeCurrent())
        return;
    const GLuint name = glCreateShader(shader.stage == ShaderStage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    glShaderSource(name, 1, &shader.glsl, nullptr);
    glCompileShader(name);
    GLint compiled = GL_FALSE;
    glGetShaderiv(name, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
    {
        mGlShader = name;
        return;
    }
    char log[1024] = {};
    glGetShaderInfoLog(name, sizeof(log), nullptr, log);
    Report(std::string("the GLSL of built-in shader ") + std::to_string(shader.id) + " does not compile: " + log);
    glDeleteShader(name);
}

CompiledStage::~CompiledStage()
{
    Device().MakeCurrent();
    glDeleteShader(mGlShader);
}

} // namespace d3d9
