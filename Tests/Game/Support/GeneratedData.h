#pragma once

#include "Tests/Support/TempFolder.h"

#include <filesystem>
#include <initializer_list>

namespace test
{

/// Copies parts of the generated data set (folders or files, as "data/gui/dialog") into folder
/// at the same paths, in place of what is there. False, copying nothing, when the build has no
/// generated data set: the caller then skips its test.
bool CopyGeneratedData(const TempFolder& folder, std::initializer_list<const char*> parts);

/// The same into any folder (made when missing).
bool CopyGeneratedData(const std::filesystem::path& folder, std::initializer_list<const char*> parts);

} // namespace test
