#pragma once

#include "Core/Base/Result.h"

#include <string>

namespace file
{

/// Replaces the file at path with bytes so that a crash or a failure at any point leaves either
/// the old file or the new one whole, never a mix: the bytes go to path + ".tmp" in the same
/// folder, are flushed to the disk, and the temporary file is renamed over path in one step.
/// Paths are handed to the disk as they are (not through mounts). OB_FAIL, with the reason in
/// the log and the temporary file removed, when any step fails; the old file is then untouched.
OBResultEnum WriteFileAtomically(const std::wstring& path, const std::string& bytes);

} // namespace file
