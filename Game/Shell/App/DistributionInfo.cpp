#include "Game/Shell/App/DistributionInfo.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"

#include <fstream>

namespace
{

constexpr char kNoticeFile[] = "logo/copyright.txt";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

DistributionInfo::DistributionInfo()
{
    std::ifstream file(kNoticeFile, std::ios::binary);
    if (!file)
    {
        OB_LOG(L"logo/copyright.txt is missing: the main menu shows no notice line\n");
        return;
    }
    std::string line;
    std::getline(file, line);
    if (line.starts_with(kByteOrderMark))
        line.erase(0, sizeof(kByteOrderMark) - 1);
    if (line.ends_with('\r'))
        line.pop_back();
    mNoticeLine = base::ToWide(line, base::ENCODING_UTF8);
}

// ---------------------------------------------------------------------------------------------
// Public operations

std::wstring DistributionInfo::GetCompanyName()
{
    return L"Vostrel Works";
}

std::wstring DistributionInfo::GetProductName()
{
    return L"Tamberlit";
}
