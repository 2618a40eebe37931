#pragma once

#include "Core/Render/VertexBufferImpl.h"
#include "Tests/Support/RecordingBuffer.h"

namespace test
{

/// A vertex buffer of the recording backend.
class RecordingVertexBuffer : public RecordingBuffer<render::VertexBufferImpl>
{
public:
    using RecordingBuffer::RecordingBuffer;

    /// Memory for count vertices of format.
    OBResultEnum Create(const render::VertexFormat& format, unsigned count, bool dynamic) override;
};

} // namespace test
