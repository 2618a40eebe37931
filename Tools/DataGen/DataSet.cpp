#include "Tools/DataGen/DataSet.h"

#include <array>
#include <fstream>
#include <iostream>
#include <system_error>

namespace datagen
{

namespace
{

/// The picture extensions the game probes after a bare name.
constexpr std::array<const char*, 5> kPictureExtensions = {".dds", ".jpg", ".gif", ".png", ".tga"};

bool IsPicture(const std::string& extension)
{
    for (const char* known : kPictureExtensions)
    {
        if (extension == known)
            return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

DataSet::DataSet(std::filesystem::path folder) : mFolder(std::move(folder))
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool DataSet::Write(const std::string& relative, const std::string& bytes)
{
    if (!CheckName(relative))
        return false;
    const std::filesystem::path path = mFolder / relative;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return Fail(relative, "its folder cannot be created: " + error.message());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        return Fail(relative, "cannot be written to " + path.string());
    mFiles.insert(relative);
    return true;
}

bool DataSet::Fail(const std::string& item, const std::string& reason)
{
    std::cerr << "datagen: " << item << ": " << reason << "\n";
    ++mFailures;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool DataSet::CheckName(const std::string& relative)
{
    const std::filesystem::path name(relative);
    if (relative.empty() || name.is_absolute() || relative.find("..") != std::string::npos ||
        relative.find('\\') != std::string::npos)
        return Fail(relative, "not a plain path inside the data set");
    if (mFiles.count(relative) != 0)
        return Fail(relative, "written twice");
    const std::string extension = name.extension().string();
    if (IsPicture(extension))
    {
        const std::string stem = (name.parent_path() / name.stem()).generic_string();
        if (!mPictureStems.insert(stem).second)
            return Fail(relative, "another picture of the stem " + stem + " exists; the game would load only one");
    }
    return true;
}

} // namespace datagen
