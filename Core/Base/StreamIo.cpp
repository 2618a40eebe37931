#include "Core/Base/StreamIo.h"

#include "Core/Base/Strings.h"

#include <algorithm>

namespace base
{

// ---- public operations ----

void PackU32(unsigned char* bytes, std::uint32_t value)
{
    bytes[0] = static_cast<unsigned char>(value);
    bytes[1] = static_cast<unsigned char>(value >> 8);
    bytes[2] = static_cast<unsigned char>(value >> 16);
    bytes[3] = static_cast<unsigned char>(value >> 24);
}

std::uint32_t UnpackU32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

OBResultEnum StreamReadU32(Stream& stream, std::uint32_t& value)
{
    unsigned char bytes[4] = {};
    if (stream.Read(bytes, 4) != 4)
        return OB_FAIL;
    value = UnpackU32(bytes);
    return OB_OK;
}

OBResultEnum StreamWriteU32(Stream& stream, std::uint32_t value)
{
    unsigned char bytes[4];
    PackU32(bytes, value);
    return stream.Write(bytes, 4) == 4 ? OB_OK : OB_FAIL;
}

OBResultEnum StreamReadString(Stream& stream, std::string& text)
{
    text.clear();
    std::uint32_t count = 0;
    if (StreamReadU32(stream, count) != OB_OK || count > stream.GetBytesLeft())
        return OB_FAIL;
    text.resize(count);
    if (count > 0 && stream.Read(text.data(), count) != count)
        return OB_FAIL;
    return OB_OK;
}

OBResultEnum StreamReadAll(Stream& stream, std::string& bytes)
{
    stream.Seek(0, SEEK_FROM_BEGIN);
    bytes.resize(stream.GetSize());
    const unsigned count = bytes.empty() ? 0 : stream.Read(bytes.data(), static_cast<unsigned>(bytes.size()));
    const bool whole = count == bytes.size();
    bytes.resize(count);
    return whole ? OB_OK : OB_FAIL;
}

OBResultEnum StreamReadWString(Stream& stream, std::wstring& text)
{
    text.clear();
    std::uint32_t count = 0;
    if (StreamReadU32(stream, count) != OB_OK || static_cast<std::uint64_t>(count) * 2 > stream.GetBytesLeft())
        return OB_FAIL;
    // One read for all units; a short one keeps the whole units that came.
    std::string bytes(static_cast<std::size_t>(count) * 2, '\0');
    const unsigned read = bytes.empty() ? 0 : stream.Read(bytes.data(), static_cast<unsigned>(bytes.size()));
    std::u16string units(std::min<std::size_t>(read, bytes.size()) / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
    {
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    text = FromUtf16(units);
    return units.size() == count ? OB_OK : OB_FAIL;
}

OBResultEnum StreamWriteWString(Stream& stream, const std::wstring& text)
{
    const std::u16string units = ToUtf16(text);
    if (StreamWriteU32(stream, static_cast<std::uint32_t>(units.size())) != OB_OK)
        return OB_FAIL;
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units)
    {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    if (bytes.empty())
        return OB_OK;
    return stream.Write(bytes.data(), static_cast<unsigned>(bytes.size())) == bytes.size() ? OB_OK : OB_FAIL;
}

} // namespace base
