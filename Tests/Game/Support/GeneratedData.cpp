#include "Tests/Game/Support/GeneratedData.h"

namespace test
{

bool CopyGeneratedData(const TempFolder& folder, std::initializer_list<const char*> parts)
{
    return CopyGeneratedData(folder.Path(), parts);
}

bool CopyGeneratedData(const std::filesystem::path& folder, std::initializer_list<const char*> parts)
{
#ifdef OB_DATA_ROOT
    const std::filesystem::path root = OB_DATA_ROOT;
    for (const char* part : parts)
    {
        const std::filesystem::path target = folder / part;
        std::filesystem::remove_all(target);
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy(root / part, target, std::filesystem::copy_options::recursive);
    }
    return true;
#else
    static_cast<void>(folder);
    static_cast<void>(parts);
    return false;
#endif
}

} // namespace test
