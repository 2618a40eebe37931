#pragma once

#include <filesystem>
#include <string>

namespace test
{

/// A fresh, empty folder of the test's own under the system's temporary folder, removed with
/// everything in it when the object goes. Tests that use the disk work inside one, so that they
/// can run side by side.
class TempFolder
{
public:
    /// Creates the folder; the test fails at once when it cannot be created.
    TempFolder();

    /// Removes the folder and its contents.
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The folder's absolute path.
    const std::filesystem::path& Path() const { return mPath; }

    /// The folder's path + "/" + relative as a wide string (relative is UTF-8).
    std::wstring WidePath(const std::string& relative = {}) const;

    /// Writes bytes to the file at relative (a UTF-8 path with "/"), creating its folders.
    void WriteFile(const std::string& relative, const std::string& bytes) const;

    /// The bytes of the file at relative; empty when it cannot be read.
    std::string ReadFile(const std::string& relative) const;

    /// True when relative names an existing file or folder.
    bool Exists(const std::string& relative) const;

private:
    std::filesystem::path mPath;
};

} // namespace test
