#pragma once

#include "Core/Render/BufferDoubleCache.h"
#include "Core/Render/IndexBuffer.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/VertexBuffer.h"
#include "Tests/Support/RecordingBuffer.h"
#include "Tests/Support/RecordingRender.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace render
{
class Graphics;
}

namespace test
{

/// Runs one frame of render with a back-buffer context around body, replays it and returns the
/// hooks (see RecordingRender).
std::vector<std::string> RecordFrame(RecordingRender& render, const std::function<void(render::Graphics&)>& body);

/// count elements of T from first on in the memory of a recording buffer.
template <typename T, typename Impl>
std::vector<T> RecordedElements(Impl* impl, unsigned first, unsigned count)
{
    const auto& memory = dynamic_cast<RecordingBuffer<Impl>&>(*impl).Memory();
    std::vector<T> elements(count);
    if (count == 0)
        return elements;
    std::memcpy(elements.data(), memory.data() + first * sizeof(T), count * sizeof(T));
    return elements;
}

/// count 2D vertices from first on in the main buffer of render's 2D vertex cache.
inline std::vector<render::SVertex2D> Recorded2DVertices(const RecordingRender& render, unsigned first, unsigned count)
{
    return RecordedElements<render::SVertex2D>(render.GetVertexCache<render::SVertex2D>()->GetMainBuffer()->GetImpl(),
                                               first, count);
}

/// count indices from first on in the main buffer of render's 16-bit index cache.
inline std::vector<unsigned short> Recorded16Indices(const RecordingRender& render, unsigned first, unsigned count)
{
    return RecordedElements<unsigned short>(render.GetIndexCache16()->GetMainBuffer()->GetImpl(), first, count);
}

/// count indices from first on in the main buffer of render's 32-bit index cache.
inline std::vector<unsigned> Recorded32Indices(const RecordingRender& render, unsigned first, unsigned count)
{
    return RecordedElements<unsigned>(render.GetIndexCache32()->GetMainBuffer()->GetImpl(), first, count);
}

} // namespace test
