#pragma once

#include "Core/Base/StreamIo.h"

#include <string>

namespace test
{

/// Every byte of stream from its first one (the stream is rewound first).
inline std::string ReadAllBytes(base::Stream& stream)
{
    std::string bytes;
    base::StreamReadAll(stream, bytes);
    return bytes;
}

} // namespace test
