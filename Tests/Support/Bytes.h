#pragma once

#include <cstdint>
#include <cstring>
#include <string>

// Little-endian byte strings of values, for tests that compare a stream's bytes.

namespace test
{

/// Two bytes of value, low byte first.
inline std::string U16(std::uint16_t value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

/// Four bytes of value, low byte first.
inline std::string U32(std::uint32_t value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
            static_cast<char>((value >> 16) & 0xFF), static_cast<char>(value >> 24)};
}

/// Four bytes of a signed value, low byte first.
inline std::string I32(std::int32_t value)
{
    return U32(static_cast<std::uint32_t>(value));
}

/// The four bytes of a float's bits, low byte first.
inline std::string F32(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return U32(bits);
}

/// One byte.
inline std::string Byte(std::uint8_t value)
{
    return std::string(1, static_cast<char>(value));
}

/// Eight bytes of an address, low byte first.
inline std::string AddressBytes(const void* object)
{
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    return U32(static_cast<std::uint32_t>(address)) + U32(static_cast<std::uint32_t>(address >> 32));
}

} // namespace test
