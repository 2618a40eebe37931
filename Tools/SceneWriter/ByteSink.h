#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace scenewriter
{

/// Collects the bytes of a little-endian file: u32 and f32 values and strings stored as a u32
/// byte count followed by the bytes.
class ByteSink
{
public:
    /// Appends value, low byte first.
    void U32(std::uint32_t value);
    /// Appends the bits of value, low byte first.
    void F32(float value);
    /// Appends the byte count of text, then its bytes.
    void String(const std::string& text);
    /// Appends bytes as they are.
    void Bytes(const std::vector<std::uint8_t>& bytes);

    /// What has been written.
    const std::vector<std::uint8_t>& Get() const { return mBytes; }
    /// Takes what has been written; the sink is empty afterwards.
    std::vector<std::uint8_t> Take() { return std::move(mBytes); }

private:
    std::vector<std::uint8_t> mBytes;
};

} // namespace scenewriter
