#pragma once

#include "Core/Base/Result.h"

#include <functional>
#include <string>

namespace base
{
class Stream;
}

namespace animation
{

/// Opens the file name (as it is, no extension probing) through the file manager, reads it whole
/// and hands read a stream over its bytes in memory. OB_FAIL, logged as a block with kind and
/// name ("Scene 'a.scn' cannot be read."), when the file cannot be opened or read, or read fails.
OBResultEnum ReadDataFile(const std::wstring& name, const wchar_t* kind,
                          const std::function<OBResultEnum(base::Stream&)>& read);

/// Reads a little-endian f32; OB_FAIL on a short read.
OBResultEnum ReadF32(base::Stream& stream, float& value);

} // namespace animation
