#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace datagen
{

/// The folder a data set is written into, and the record of what went there. Every file is
/// named by its path relative to the folder with "/" between folders ("data/font/24.fnt"); a
/// name written twice, a name outside the folder, and two pictures of one stem in one folder
/// (the game would pick only one of them) are failures. Failures are reported on stderr, naming
/// the item, and remembered: a data set with one failure is not shipped.
class DataSet
{
public:
    /// A data set written into folder (which must exist).
    explicit DataSet(std::filesystem::path folder);

    /// Writes bytes to the file at relative, creating its folders. False (reported) on failure.
    bool Write(const std::string& relative, const std::string& bytes);

    /// Reports that item could not be made, and why; always false, for returning.
    bool Fail(const std::string& item, const std::string& reason);

    /// True when relative has been written.
    bool Has(const std::string& relative) const { return mFiles.count(relative) != 0; }
    /// Every file written, by relative name.
    const std::set<std::string>& Files() const { return mFiles; }
    /// The number of failures reported.
    int FailureCount() const { return mFailures; }
    /// The folder.
    const std::filesystem::path& Folder() const { return mFolder; }

private:
    bool CheckName(const std::string& relative);

    std::filesystem::path mFolder;
    std::set<std::string> mFiles;
    std::set<std::string> mPictureStems;
    int mFailures = 0;
};

} // namespace datagen
