#include "Tests/Support/MirrorFolder.h"

#include <algorithm>

namespace test
{

void MirrorFolder(const std::filesystem::path& root, const std::string& relative, const std::filesystem::path& target,
                  const std::vector<std::string>& without)
{
    std::filesystem::create_directories(target / relative);
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(root / relative))
    {
        const std::string path = relative + "/" + entry.path().filename().string();
        if (entry.is_directory())
            MirrorFolder(root, path, target, without);
        else if (std::find(without.begin(), without.end(), path) == without.end())
            std::filesystem::create_symlink(entry.path(), target / path);
    }
}

} // namespace test
