#include "Core/Base/LogStyle.h"

#include "Core/Base/WFormat.h"

namespace base
{

LogStyle LogStyle::LogStyleBlock()
{
    return LogStyle{L"<div class=\"block\">", L"</div>"};
}

void MakeLogStyle(LogStyle& style, const wchar_t* cssClass)
{
    WFormat opening(L"<div class=\"%s\">");
    opening.Arg(cssClass);
    opening.Finish();
    style.openingTag = opening.GetResult();
    style.closingTag = L"</div>";
}

} // namespace base
