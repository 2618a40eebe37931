#pragma once

#include "Core/Base/Stream.h"

#include <string>

namespace test
{

/// Every byte of stream from its first one (the stream is rewound first).
inline std::string ReadAllBytes(base::Stream& stream)
{
    stream.Seek(0, base::SEEK_FROM_BEGIN);
    std::string bytes(stream.GetSize(), '\0');
    bytes.resize(stream.Read(bytes.data(), static_cast<unsigned>(bytes.size())));
    return bytes;
}

} // namespace test
