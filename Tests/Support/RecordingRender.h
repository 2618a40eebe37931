#pragma once

#include "Core/Render/Render.h"

#include <set>
#include <string>
#include <vector>

namespace test
{

/// A complete render backend without a device: it records every device hook the command
/// buffer's replay calls (hooks) and every notification its objects receive (events), and
/// makes the calls named in failing fail. Textures, programs and buffers it creates are the
/// recording kinds of Tests/Support, named "tex0", "geom", "mult", "tint", "vb0", "ib0", ...
///
/// Hook lines: "Clear flags r g b a z stencil", "BeginScene", "EndScene", "Present",
/// "Target name", "Shader name", "Format id", "VertexBuffer name", "IndexBuffer name",
/// "Blend mode", "Scissor 0|1", "ScissorRect x y w h", "Depth enable write",
/// "Draw type first count", "DrawIndexed type indexSize first count lowest vertexCount";
/// the back buffer is the target "backbuffer".
class RecordingRender : public render::Render
{
public:
    /// A render that records; the scissor re-record switch is set, as on the device.
    RecordingRender();
    /// Deletes the caches and the built-in shaders.
    ~RecordingRender() override;

    /// Records the event "PrepareSwitchScreenMode".
    OBResultEnum PrepareSwitchScreenMode() override;
    /// Records the event "SwitchScreenMode" and takes the projection and viewport of param.
    OBResultEnum SwitchScreenMode(const render::RenderInitParam& param) override;
    /// A RecordingTexture "texN"; fails with "CreateTexture".
    OBResultEnum CreateTexture(std::unique_ptr<render::Texture>& out) override;
    /// A RecordingShaderImpl named after the vertex source; fails with "CreateShaderImpl".
    OBResultEnum CreateShaderImpl(const std::string& vertexSource, const std::string& pixelSource,
                                  std::unique_ptr<render::ShaderImpl>& out) override;
    /// The program "geom"; fails with "CreateGeomShaderImpl".
    OBResultEnum CreateGeomShaderImpl(std::unique_ptr<render::ShaderImpl>& out) override;
    /// The program "mult"; fails with "CreateTexturedMultShaderImpl".
    OBResultEnum CreateTexturedMultShaderImpl(std::unique_ptr<render::ShaderImpl>& out) override;
    /// The program "tint"; fails with "CreateTexturedTintShaderImpl".
    OBResultEnum CreateTexturedTintShaderImpl(std::unique_ptr<render::ShaderImpl>& out) override;
    /// A created RecordingVertexBuffer "vbN"; fails with "CreateVertexBuffer" or "Create vbN".
    OBResultEnum CreateVertexBuffer(const render::VertexFormat& format, unsigned count, bool dynamic,
                                    std::unique_ptr<render::VertexBufferImpl>& out) override;
    /// A created RecordingIndexBuffer "ibN"; fails with "CreateIndexBuffer" or "Create ibN".
    OBResultEnum CreateIndexBuffer(unsigned indexSize, unsigned count, bool dynamic,
                                   std::unique_ptr<render::IndexBufferImpl>& out) override;
    /// deviceReady.
    bool CheckDevice() override { return deviceReady; }

    /// InitRender for a back buffer of width × height with its pixel projection.
    OBResultEnum Start(unsigned width, unsigned height);
    /// Appends line to hooks; OB_FAIL when the call fails (see Fails).
    OBResultEnum Hook(const std::string& line);
    /// Appends line to events; OB_FAIL when the call fails (see Fails).
    OBResultEnum Event(const std::string& line);
    /// True when failing holds the whole line or its first word.
    bool Fails(const std::string& line) const;
    /// The command bytes recorded so far (from position 0 to the current position).
    std::string RecordedBytes();
    /// The hooks recorded so far, which are forgotten.
    std::vector<std::string> TakeHooks();
    /// The hooks among hooks that draw ("Draw ..." and "DrawIndexed ..."), in order.
    static std::vector<std::string> DrawsOnly(const std::vector<std::string>& hooks);

    using render::Render::ForgetLastStateBlock;
    using render::Render::GetBuffers;
    using render::Render::GetCommandBuffer;
    using render::Render::GetShaderImpls;
    using render::Render::GetTextures;
    using render::Render::MarkRecordedStateLost;
    using render::Render::SetScissorReRecord;

    std::vector<std::string> hooks;  ///< device hooks, in replay order
    std::vector<std::string> events; ///< notifications of the render's objects, in order
    std::set<std::string> failing;   ///< calls (whole lines or first words) that fail
    bool deviceReady = true;         ///< what CheckDevice answers

protected:
    // Each hook records its line (see above) and fails when failing names it.
    OBResultEnum DoClear(unsigned flags, const math::Color* colour, float z, unsigned stencil) override;
    OBResultEnum DoBeginScene() override { return Hook("BeginScene"); }
    OBResultEnum DoEndScene() override { return Hook("EndScene"); }
    OBResultEnum DoPresent() override { return Hook("Present"); }
    OBResultEnum DoSetRenderTarget(render::Texture* texture) override;
    OBResultEnum DoSetShader(render::ShaderImpl* program) override;
    OBResultEnum DoSetVertexFormat(unsigned formatId) override;
    OBResultEnum DoSetVertexBuffer(render::VertexBufferImpl* buffer) override;
    OBResultEnum DoSetIndexBuffer(render::IndexBufferImpl* buffer) override;
    OBResultEnum DoSetBlendMode(int mode) override;
    OBResultEnum DoEnableScissor(bool enable) override;
    OBResultEnum DoSetScissorRect(const int rect[4]) override;
    OBResultEnum DoSetDepthState(bool enable, bool write) override;
    OBResultEnum DoDrawPrimitive(render::PrimitiveType type, unsigned first, unsigned count) override;
    OBResultEnum DoDrawIndexedPrimitive(render::PrimitiveType type, unsigned indexSize, unsigned firstIndex,
                                        unsigned count, unsigned lowestVertex, unsigned vertexCount) override;

private:
    OBResultEnum CreateProgram(const std::string& call, const std::string& name,
                               std::unique_ptr<render::ShaderImpl>& out);

    unsigned mTextures = 0;
    unsigned mVertexBuffers = 0;
    unsigned mIndexBuffers = 0;
};

} // namespace test
