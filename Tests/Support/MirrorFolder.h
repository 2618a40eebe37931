#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test
{

/// Mirrors the folder root / relative into target / relative: the folders made, the files
/// linked (so a large data set costs a link a file), except the files whose path relative to
/// root ("data/levels.xml") is in without.
void MirrorFolder(const std::filesystem::path& root, const std::string& relative, const std::filesystem::path& target,
                  const std::vector<std::string>& without = {});

} // namespace test
