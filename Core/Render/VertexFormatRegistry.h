#pragma once

#include "Core/Render/VertexFormat.h"

namespace render
{

class BufferDoubleCacheCreator;

/// The vertex formats of the engine's vertex records, by id (SVertex2D 0, SVertexGeom 1,
/// SVertexRT 2), each with the creator of its per-frame cache. Filled before the program's main
/// function runs; lives until the process ends, after every singleton.
class VertexFormatRegistry
{
public:
    /// The format with that id; null for an id without one.
    static const VertexFormat* Get(unsigned id);
    /// The number of registered formats.
    static unsigned GetCount();
    /// The cache creator of the format with that id; null for an id without one.
    static const BufferDoubleCacheCreator* GetCacheCreator(unsigned id);
};

} // namespace render
