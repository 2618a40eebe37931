#pragma once

#include "Core/Render/VertexFormat.h"

#include <algorithm>
#include <cstring>

namespace render
{

/// Transforms skip a translation whose every component is at most this far from 0.
constexpr float kSkippedTranslation = 0.0002f;

/// Calls visit(p, components) for the position element of each of count vertices of format:
/// p holds the position's first components (at most 4) and zeros after them, and what visit
/// leaves in those components is written back. The vertices need no particular alignment.
template <typename Visit>
void ForEachPosition(void* vertices, const VertexFormat& format, unsigned count, Visit&& visit)
{
    const VertexElement& position = format.GetPositionElement();
    const unsigned components = std::min(position.components, 4u);
    auto* bytes = static_cast<unsigned char*>(vertices) + position.offset;
    for (unsigned i = 0; i < count; ++i, bytes += format.GetStride())
    {
        float p[4] = {};
        std::memcpy(p, bytes, components * sizeof(float));
        visit(p, components);
        std::memcpy(bytes, p, components * sizeof(float));
    }
}

} // namespace render
