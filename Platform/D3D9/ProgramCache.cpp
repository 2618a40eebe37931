#include "Platform/D3D9/ProgramCache.h"

#include "Platform/D3D9/CompiledStage.h"
#include "Platform/D3D9/Gl.h"
#include "Platform/D3D9/GlState.h"
#include "Platform/D3D9/Report.h"

#include <algorithm>
#include <string>

namespace d3d9
{

// ---------------------------------------------------------------------------------------------
// Destruction

ProgramCache::~ProgramCache()
{
    for (const LinkedProgram& program : mPrograms)
        glDeleteProgram(program.name);
}

// ---------------------------------------------------------------------------------------------
// Public operations

LinkedProgram* ProgramCache::Find(const CompiledStage& vertex, const CompiledStage& pixel, unsigned variant)
{
    for (LinkedProgram& program : mPrograms)
    {
        if (program.vertex == &vertex && program.pixel == &pixel && program.variant == variant)
            return program.name != 0 ? &program : nullptr;
    }
    mLinked = true;
    mPrograms.push_back(Link(vertex, pixel, variant)); // a failed pair is kept, so it is reported once
    return mPrograms.back().name != 0 ? &mPrograms.back() : nullptr;
}

void ProgramCache::Forget(const IUnknown* stage)
{
    const auto uses = [stage](const LinkedProgram& program)
    {
        return static_cast<const IUnknown*>(program.vertex) == stage ||
               static_cast<const IUnknown*>(program.pixel) == stage;
    };
    for (const LinkedProgram& program : mPrograms)
    {
        if (uses(program))
            glDeleteProgram(program.name);
    }
    mPrograms.erase(std::remove_if(mPrograms.begin(), mPrograms.end(), uses), mPrograms.end());
}

// ---------------------------------------------------------------------------------------------
// Private helpers

LinkedProgram ProgramCache::Link(const CompiledStage& vertex, const CompiledStage& pixel, unsigned variant) const
{
    LinkedProgram linked;
    linked.vertex = &vertex;
    linked.pixel = &pixel;
    linked.variant = variant;
    const unsigned vertexShader = vertex.GlShader(variant);
    const unsigned pixelShader = pixel.GlShader(variant);
    if (vertexShader == 0 || pixelShader == 0)
        return linked;

    const GLuint name = glCreateProgram();
    glAttachShader(name, vertexShader);
    glAttachShader(name, pixelShader);
    glLinkProgram(name);
    GLint linkedOk = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linkedOk);
    if (linkedOk != GL_TRUE)
    {
        char log[1024] = {};
        glGetProgramInfoLog(name, sizeof(log), nullptr, log);
        Report("built-in shaders " + std::to_string(vertex.Shader().id) + " and " + std::to_string(pixel.Shader().id) +
               " do not link: " + log);
        glDeleteProgram(name);
        return linked;
    }

    linked.name = name;
    linked.vertexConstants = glGetUniformLocation(name, "VertexConstants");
    linked.targetClip = glGetUniformLocation(name, "TargetClip");
    for (const ShaderConstant& constant : vertex.Shader().constants)
    {
        if (constant.registerSet == D3DXRS_FLOAT4)
            linked.vertexRegisters = std::max(linked.vertexRegisters, constant.registerIndex + constant.registerCount);
    }
    // Samplers read the texture unit of their register, as the device binds textures by sampler.
    mGl.UseProgram(name);
    for (const ShaderConstant& constant : pixel.Shader().constants)
    {
        if (constant.registerSet == D3DXRS_SAMPLER)
            glUniform1i(glGetUniformLocation(name, constant.name), static_cast<GLint>(constant.registerIndex));
    }
    return linked;
}

} // namespace d3d9
