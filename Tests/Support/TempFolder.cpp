#include "Tests/Support/TempFolder.h"

#include "Core/Base/Strings.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace test
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orbund-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
    {
        ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
        return;
    }
    mPath = pattern;
}

TempFolder::~TempFolder()
{
    if (mPath.empty())
        return;
    std::error_code error;
    std::filesystem::remove_all(mPath, error);
}

// ---------------------------------------------------------------------------------------------
// Public operations

std::wstring TempFolder::WidePath(const std::string& relative) const
{
    return base::ToWide(mPath.string() + "/" + relative, base::ENCODING_UTF8);
}

void TempFolder::WriteFile(const std::string& relative, const std::string& bytes) const
{
    const std::filesystem::path path = mPath / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(stream.good()) << "cannot write " << path;
}

std::string TempFolder::ReadFile(const std::string& relative) const
{
    std::ifstream stream(mPath / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

bool TempFolder::Exists(const std::string& relative) const
{
    std::error_code error;
    return std::filesystem::exists(mPath / relative, error);
}

} // namespace test
