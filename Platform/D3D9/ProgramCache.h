#pragma once

#include "Platform/D3D9/Types.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace d3d9
{

class CompiledStage;
class GlState;
class IUnknown;

/// An OpenGL program linked from a vertex and a pixel stage, with the uniforms the device feeds
/// and the values it last gave them (uniforms are the program's own state), so that a draw
/// sends only values that changed.
struct LinkedProgram
{
    const CompiledStage* vertex = nullptr;
    const CompiledStage* pixel = nullptr;
    unsigned variant = 0;                         ///< of the stages (bits kScreenLinear, kLayered)
    unsigned name = 0;                            ///< the OpenGL program; 0 when linking failed
    int vertexConstants = -1;                     ///< location of the vertex constant registers
    UINT vertexRegisters = 0;                     ///< how many registers from c0 the vertex stage reads
    int targetClip = -1;                          ///< location of the pixel-centre shift and row order (DeviceClip)
    std::vector<float> sentConstants;             ///< the registers last sent; empty before the first draw
    std::optional<std::array<float, 3>> sentClip; ///< the target clip last sent; none before the first draw
};

/// The programs linked so far, one per pair of stages, made on first use. Needs the device's
/// context to be current.
class ProgramCache
{
public:
    /// Programs of the context whose state gl keeps.
    explicit ProgramCache(GlState& gl) : mGl(gl) {}
    ProgramCache(const ProgramCache&) = delete;
    ProgramCache& operator=(const ProgramCache&) = delete;
    /// Deletes every program.
    ~ProgramCache();

    /// The program of the pair's variant (bits kScreenLinear, kLayered), linked now when new;
    /// null when it does not link (reported). The pointer is good until the next Find or Forget.
    LinkedProgram* Find(const CompiledStage& vertex, const CompiledStage& pixel, unsigned variant = 0);

    /// Deletes the programs that use the stage (it is going away).
    void Forget(const IUnknown* stage);

    /// Whether a program was linked (or tried) since the last call.
    bool TakeLinked() { return std::exchange(mLinked, false); }

private:
    /// Links a new program of the pair.
    LinkedProgram Link(const CompiledStage& vertex, const CompiledStage& pixel, unsigned variant) const;

    GlState& mGl;
    std::vector<LinkedProgram> mPrograms;
    bool mLinked = false;
};

} // namespace d3d9
