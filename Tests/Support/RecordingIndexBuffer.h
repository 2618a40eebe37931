#pragma once

#include "Core/Render/IndexBufferImpl.h"
#include "Tests/Support/RecordingBuffer.h"

namespace test
{

/// An index buffer of the recording backend.
class RecordingIndexBuffer : public RecordingBuffer<render::IndexBufferImpl>
{
public:
    using RecordingBuffer::RecordingBuffer;

    /// Memory for count indices of indexSize bytes; OB_FAIL for a size other than 2 or 4.
    OBResultEnum Create(unsigned indexSize, unsigned count, bool dynamic) override;
};

} // namespace test
