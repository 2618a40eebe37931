#include "Tests/Support/RecordingRender.h"

#include "Core/Math/Color.h"
#include "Tests/Support/RecordingIndexBuffer.h"
#include "Tests/Support/RecordingShaderImpl.h"
#include "Tests/Support/RecordingTexture.h"
#include "Tests/Support/RecordingVertexBuffer.h"

#include <sstream>

namespace test
{

namespace
{

/// The arguments joined by single spaces.
template <typename... Args>
std::string Line(const Args&... args)
{
    std::ostringstream text;
    const char* separator = "";
    ((text << separator << args, separator = " "), ...);
    return text.str();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

RecordingRender::RecordingRender()
{
    SetScissorReRecord(true);
}

RecordingRender::~RecordingRender()
{
    DeinitRender();
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum RecordingRender::PrepareSwitchScreenMode()
{
    return Event("PrepareSwitchScreenMode");
}

OBResultEnum RecordingRender::SwitchScreenMode(const render::RenderInitParam& param)
{
    if (Event("SwitchScreenMode") != OB_OK)
        return OB_FAIL;
    return TakeScreenParam(param);
}

OBResultEnum RecordingRender::CreateTexture(std::unique_ptr<render::Texture>& out)
{
    if (Fails("CreateTexture"))
        return OB_FAIL;
    out = std::make_unique<RecordingTexture>(this, "tex" + std::to_string(mTextures++));
    return OB_OK;
}

OBResultEnum RecordingRender::CreateShaderImpl(const std::string& vertexSource, const std::string&,
                                               std::unique_ptr<render::ShaderImpl>& out)
{
    return CreateProgram("CreateShaderImpl", vertexSource, out);
}

OBResultEnum RecordingRender::CreateGeomShaderImpl(std::unique_ptr<render::ShaderImpl>& out)
{
    return CreateProgram("CreateGeomShaderImpl", "geom", out);
}

OBResultEnum RecordingRender::CreateTexturedMultShaderImpl(std::unique_ptr<render::ShaderImpl>& out)
{
    return CreateProgram("CreateTexturedMultShaderImpl", "mult", out);
}

OBResultEnum RecordingRender::CreateTexturedTintShaderImpl(std::unique_ptr<render::ShaderImpl>& out)
{
    return CreateProgram("CreateTexturedTintShaderImpl", "tint", out);
}

OBResultEnum RecordingRender::CreateVertexBuffer(const render::VertexFormat& format, unsigned count, bool dynamic,
                                                 std::unique_ptr<render::VertexBufferImpl>& out)
{
    auto buffer = std::make_unique<RecordingVertexBuffer>(this, "vb" + std::to_string(mVertexBuffers++));
    if (Fails("CreateVertexBuffer") || buffer->Create(format, count, dynamic) != OB_OK)
        return OB_FAIL;
    out = std::move(buffer);
    return OB_OK;
}

OBResultEnum RecordingRender::CreateIndexBuffer(unsigned indexSize, unsigned count, bool dynamic,
                                                std::unique_ptr<render::IndexBufferImpl>& out)
{
    auto buffer = std::make_unique<RecordingIndexBuffer>(this, "ib" + std::to_string(mIndexBuffers++));
    if (Fails("CreateIndexBuffer") || buffer->Create(indexSize, count, dynamic) != OB_OK)
        return OB_FAIL;
    out = std::move(buffer);
    return OB_OK;
}

OBResultEnum RecordingRender::Start(unsigned width, unsigned height)
{
    render::RenderInitParam param;
    param.width = width;
    param.height = height;
    param.pixelProjection = true;
    return InitRender(nullptr, param);
}

OBResultEnum RecordingRender::Hook(const std::string& line)
{
    hooks.push_back(line);
    return Fails(line) ? OB_FAIL : OB_OK;
}

OBResultEnum RecordingRender::Event(const std::string& line)
{
    events.push_back(line);
    return Fails(line) ? OB_FAIL : OB_OK;
}

bool RecordingRender::Fails(const std::string& line) const
{
    return failing.count(line) > 0 || failing.count(line.substr(0, line.find(' '))) > 0;
}

std::string RecordingRender::RecordedBytes()
{
    render::CommandBuffer& commands = GetCommandBuffer();
    const unsigned position = commands.GetPosition();
    std::string bytes(position, '\0');
    commands.Rewind();
    commands.Read(bytes.data(), position);
    commands.Seek(static_cast<int>(position), base::SEEK_FROM_BEGIN);
    return bytes;
}

std::vector<std::string> RecordingRender::TakeHooks()
{
    std::vector<std::string> taken;
    taken.swap(hooks);
    return taken;
}

std::vector<std::string> RecordingRender::DrawsOnly(const std::vector<std::string>& hooks)
{
    std::vector<std::string> draws;
    for (const std::string& hook : hooks)
    {
        if (hook.rfind("Draw", 0) == 0)
            draws.push_back(hook);
    }
    return draws;
}

// ---------------------------------------------------------------------------------------------
// Device hooks

OBResultEnum RecordingRender::DoClear(unsigned flags, const math::Color* colour, float z, unsigned stencil)
{
    return Hook(Line("Clear", flags, colour->r, colour->g, colour->b, colour->a, z, stencil));
}

OBResultEnum RecordingRender::DoSetRenderTarget(render::Texture* texture)
{
    return Hook(Line("Target", texture != nullptr ? NameOf(texture) : "backbuffer"));
}

OBResultEnum RecordingRender::DoSetShader(render::ShaderImpl* program)
{
    return Hook(Line("Shader", NameOf(program)));
}

OBResultEnum RecordingRender::DoSetVertexFormat(unsigned formatId)
{
    return Hook(Line("Format", formatId));
}

OBResultEnum RecordingRender::DoSetVertexBuffer(render::VertexBufferImpl* buffer)
{
    return Hook(Line("VertexBuffer", NameOf(buffer)));
}

OBResultEnum RecordingRender::DoSetIndexBuffer(render::IndexBufferImpl* buffer)
{
    return Hook(Line("IndexBuffer", NameOf(buffer)));
}

OBResultEnum RecordingRender::DoSetBlendMode(int mode)
{
    return Hook(Line("Blend", mode));
}

OBResultEnum RecordingRender::DoEnableScissor(bool enable)
{
    return Hook(Line("Scissor", enable ? 1 : 0));
}

OBResultEnum RecordingRender::DoSetScissorRect(const int rect[4])
{
    return Hook(Line("ScissorRect", rect[0], rect[1], rect[2], rect[3]));
}

OBResultEnum RecordingRender::DoSetDepthState(bool enable, bool write)
{
    return Hook(Line("Depth", enable ? 1 : 0, write ? 1 : 0));
}

OBResultEnum RecordingRender::DoDrawPrimitive(render::PrimitiveType type, unsigned first, unsigned count)
{
    return Hook(Line("Draw", static_cast<int>(type), first, count));
}

OBResultEnum RecordingRender::DoDrawIndexedPrimitive(render::PrimitiveType type, unsigned indexSize,
                                                     unsigned firstIndex, unsigned count, unsigned lowestVertex,
                                                     unsigned vertexCount)
{
    return Hook(Line("DrawIndexed", static_cast<int>(type), indexSize, firstIndex, count, lowestVertex, vertexCount));
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum RecordingRender::CreateProgram(const std::string& call, const std::string& name,
                                            std::unique_ptr<render::ShaderImpl>& out)
{
    if (Fails(call))
        return OB_FAIL;
    out = std::make_unique<RecordingShaderImpl>(this, name);
    return OB_OK;
}

} // namespace test
