#pragma once

#include "Core/Base/Result.h"
#include "Core/Base/Stream.h"

#include <cstdint>
#include <string>

// Little-endian values and length-prefixed strings on any stream. Every reader checks a length
// against the bytes the stream has left before it allocates anything, so a corrupt length
// fails at once instead of asking for gigabytes.

namespace base
{

/// Puts value at bytes[0..3], little-endian.
void PackU32(unsigned char* bytes, std::uint32_t value);

/// The little-endian value at bytes[0..3].
std::uint32_t UnpackU32(const unsigned char* bytes);

/// Reads a little-endian unsigned 32-bit value; OB_FAIL on a short read.
OBResultEnum StreamReadU32(Stream& stream, std::uint32_t& value);

/// Writes a little-endian unsigned 32-bit value; OB_FAIL on a short write.
OBResultEnum StreamWriteU32(Stream& stream, std::uint32_t value);

/// Reads a u32 byte count, then that many bytes into text. OB_FAIL when the count or the bytes
/// come short, or the count exceeds what the stream has left (text is then empty).
OBResultEnum StreamReadString(Stream& stream, std::string& text);

/// Reads the whole stream, from its first byte, into bytes. OB_FAIL on a short read (bytes then
/// holds what came).
OBResultEnum StreamReadAll(Stream& stream, std::string& bytes);

/// Reads a u32 count of UTF-16 code units, then the units (two bytes each, low byte first) into
/// text, a surrogate pair becoming one character. OB_FAIL when the count exceeds what the
/// stream has left (text is then empty) or on a short read (text holds the whole units read).
OBResultEnum StreamReadWString(Stream& stream, std::wstring& text);

/// Writes the u32 count of text's UTF-16 code units (no terminator), then each unit in two
/// bytes, low byte first; a character above U+FFFF is written as a surrogate pair. OB_FAIL on a
/// short write.
OBResultEnum StreamWriteWString(Stream& stream, const std::wstring& text);

} // namespace base
