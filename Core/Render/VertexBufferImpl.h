#pragma once

#include "Core/Render/Buffer.h"

namespace render
{

class VertexFormat;

/// A platform vertex buffer: elements of one registered vertex format.
class VertexBufferImpl : public Buffer
{
public:
    /// A buffer of render's that holds nothing until created.
    explicit VertexBufferImpl(Render* render) : Buffer(render) {}

    /// Creates the device buffer for count vertices of format; OB_FAIL when it already exists
    /// or the device refuses.
    virtual OBResultEnum Create(const VertexFormat& format, unsigned count, bool dynamic) = 0;

    /// The id of the buffer's vertex format.
    unsigned GetFormatId() const { return mFormatId; }

protected:
    /// Stores the id of the buffer's vertex format.
    void SetFormatId(unsigned id) { mFormatId = id; }

private:
    unsigned mFormatId = 0;
};

} // namespace render
