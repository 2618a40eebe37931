#pragma once

#include <string>

namespace base
{

/// Tags that wrap a log entry in the HTML outputs.
struct LogStyle
{
    std::wstring openingTag;
    std::wstring closingTag;

    /// The framed style of failed resource loads and shader errors: a division of class "block".
    static LogStyle LogStyleBlock();
};

/// Sets style to a division of the given CSS class (ordinary log sites pass an empty class).
void MakeLogStyle(LogStyle& style, const wchar_t* cssClass);

} // namespace base
