#include "Core/Base/LogSite.h"

namespace base
{

const char* BuildTimestamp()
{
    return __DATE__ " " __TIME__;
}

const LogStyle& PlainLogStyle()
{
    // Built once and never destroyed, so statements made during exit can still use it.
    static const LogStyle* style = []
    {
        auto* plain = new LogStyle();
        MakeLogStyle(*plain, L"");
        return plain;
    }();
    return *style;
}

} // namespace base
