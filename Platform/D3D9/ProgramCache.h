#pragma once

#include "Platform/D3D9/Types.h"

#include <vector>

namespace d3d9
{

class CompiledStage;
class IUnknown;

/// An OpenGL program linked from a vertex and a pixel stage, with the uniforms the device feeds.
struct LinkedProgram
{
    const CompiledStage* vertex = nullptr;
    const CompiledStage* pixel = nullptr;
    unsigned name = 0;         ///< the OpenGL program; 0 when linking failed
    int vertexConstants = -1;  ///< location of the vertex constant registers
    UINT vertexRegisters = 0;  ///< how many registers from c0 the vertex stage reads
    int pixelCentreShift = -1; ///< location of the half-pixel shift
};

/// The programs linked so far, one per pair of stages, made on first use. Needs the device's
/// context to be current.
class ProgramCache
{
public:
    ProgramCache() = default;
    ProgramCache(const ProgramCache&) = delete;
    ProgramCache& operator=(const ProgramCache&) = delete;
    /// Deletes every program.
    ~ProgramCache();

    /// The program of the pair, linked now when new; null when it does not link (reported).
    const LinkedProgram* Find(const CompiledStage& vertex, const CompiledStage& pixel);

    /// Deletes the programs that use the stage (it is going away).
    void Forget(const IUnknown* stage);

private:
    /// Links a new program of the pair.
    LinkedProgram Link(const CompiledStage& vertex, const CompiledStage& pixel) const;

    std::vector<LinkedProgram> mPrograms;
};

} // namespace d3d9
