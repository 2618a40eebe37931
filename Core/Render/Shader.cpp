#include "Core/Render/Shader.h"

#include "Core/Render/ShaderImpl.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Shader::Shader(std::unique_ptr<ShaderImpl> program, Render* render) : mRender(render), mProgram(std::move(program))
{
}

Shader::~Shader() = default;

} // namespace render
