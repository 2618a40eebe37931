#pragma once

#include <string>

namespace test
{

/// The bytes of the file at path, relative to the Tests folder ("Core/File/fixtures/flat_raw.psd");
/// the test fails when it cannot be read.
std::string ReadTestFile(const std::string& path);

/// The build folder of the tests, where tests leave pictures for a person to look at.
std::string OutputFolder();

} // namespace test
