#pragma once

#include "Core/Base/MemoryStream.h"
#include "Core/Base/Result.h"

#include <cstdint>
#include <initializer_list>

namespace render
{

/// Opcodes of the command stream (see CommandBuffer).
enum CommandOpcode : std::uint32_t
{
    COMMAND_CLEAR = 0,            ///< flags u32, colour 4 × f32 (r, g, b, a), z f32, stencil u32
    COMMAND_BEGIN_SCENE = 1,      ///< no payload
    COMMAND_END_SCENE = 2,        ///< no payload
    COMMAND_PRESENT = 3,          ///< no payload
    COMMAND_SET_TARGET = 4,       ///< texture reference
    COMMAND_SET_BACK_BUFFER = 5,  ///< no payload
    COMMAND_SET_SHADER = 6,       ///< program reference
    COMMAND_SHADER_VARIABLES = 7, ///< program reference, count byte, per variable index byte and value
    COMMAND_VERTEX_FORMAT = 8,    ///< format id u32
    COMMAND_VERTEX_BUFFER = 9,    ///< buffer reference
    COMMAND_INDEX_BUFFER = 10,    ///< buffer reference
    COMMAND_BLEND_MODE = 11,      ///< mode u32
    COMMAND_SCISSOR_ENABLE = 12,  ///< flag byte
    COMMAND_SCISSOR_RECT = 13,    ///< 4 × i32: x, y, width, height in device pixels
    COMMAND_DEPTH_STATE = 14,     ///< enable byte; the write byte follows only when enable is not 0
    COMMAND_NOT_RECORDED = 15,    ///< never written; skipped with no payload
    COMMAND_DRAW = 16,            ///< type u32, first vertex u32, primitive count u32
    COMMAND_DRAW_INDEXED = 17, ///< type, index size (2 or 4), first index, count, lowest vertex, vertex count: u32 each
    COMMAND_END = 18,          ///< end of the frame's commands; replay stops
};

/// The render's command stream: one frame of recorded commands, replayed through the backend's
/// device hooks and then overwritten by the next frame from position 0. It is never shrunk.
///
/// Layout: every command is a little-endian u32 opcode (CommandOpcode) followed by its payload,
/// packed without alignment. Words (u32, i32, f32) take 4 bytes, little-endian; a flag takes
/// one byte (0 or 1). An object reference (texture, program, buffer) and a shader variable's
/// pointer value take 8 bytes: the address as an unsigned 64-bit little-endian integer, so a
/// 64-bit address is kept whole. References never leave the process and are read back within
/// the frame: every object referenced must outlive the replay of the frame that recorded it.
/// An opcode above 18 is skipped, like 15, with no payload read.
class CommandBuffer : public base::MemoryStream
{
public:
    /// Growth rule: c = size × 1.5 (truncated); the buffer becomes c bytes when the need is
    /// below c, else need + 1024 bytes (never above the 32-bit limit).
    void Resize(unsigned newSize, bool keep) override;

    /// The bytes written since position 0: the current position.
    unsigned GetPosition() { return Seek(0, base::SEEK_FROM_CURRENT); }

    /// Moves to position 0; OB_FAIL when the seek does not land there.
    OBResultEnum Rewind();

    /// Writes one byte (a flag, a count, an index); OB_FAIL on a short write.
    OBResultEnum WriteByte(std::uint8_t value);
    /// Writes a little-endian u32; OB_FAIL on a short write.
    OBResultEnum WriteU32(std::uint32_t value);
    /// Writes a little-endian i32; OB_FAIL on a short write.
    OBResultEnum WriteI32(std::int32_t value);
    /// Writes the bits of a float as a little-endian u32; OB_FAIL on a short write.
    OBResultEnum WriteF32(float value);
    /// Writes an address (null included) in 8 bytes; OB_FAIL on a short write.
    OBResultEnum WriteReference(const void* object);
    /// Writes little-endian u32s in one write, as that many WriteU32 would (at most kMaxWords);
    /// OB_FAIL on a short write or too many words.
    OBResultEnum WriteWords(std::initializer_list<std::uint32_t> words);
    /// Writes an opcode and an address in one write, as WriteU32 and WriteReference would.
    OBResultEnum WriteOpcodeAndReference(std::uint32_t opcode, const void* object);

    /// The most words one WriteWords or ReadWords takes.
    static constexpr unsigned kMaxWords = 8;

    /// Reads one byte; OB_FAIL on a short read.
    OBResultEnum ReadByte(std::uint8_t& value);
    /// Reads a little-endian u32; OB_FAIL on a short read.
    OBResultEnum ReadU32(std::uint32_t& value);
    /// Reads a little-endian i32; OB_FAIL on a short read.
    OBResultEnum ReadI32(std::int32_t& value);
    /// Reads a float written by WriteF32; OB_FAIL on a short read.
    OBResultEnum ReadF32(float& value);
    /// Reads count little-endian u32s (at most kMaxWords) in one read; OB_FAIL on a short read
    /// or too many words.
    OBResultEnum ReadWords(std::uint32_t* words, unsigned count);

    /// Reads an address written by WriteReference as a T*; OB_FAIL on a short read.
    template <typename T>
    OBResultEnum ReadReference(T*& object)
    {
        std::uint64_t address = 0;
        if (ReadAddress(address) != OB_OK)
            return OB_FAIL;
        object = reinterpret_cast<T*>(static_cast<std::uintptr_t>(address));
        return OB_OK;
    }

private:
    OBResultEnum ReadAddress(std::uint64_t& address);
};

} // namespace render
