#include "Tests/Support/TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace test
{

std::string ReadTestFile(const std::string& path)
{
    const std::string full = std::string(OB_TESTS_DIR) + "/" + path;
    std::ifstream stream(full, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>{});
    EXPECT_FALSE(bytes.empty()) << "cannot read the test file " << full;
    return bytes;
}

std::string OutputFolder()
{
    return OB_TEST_OUTPUT_DIR;
}

} // namespace test
