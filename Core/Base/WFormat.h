#pragma once

#include "Core/Base/FormatEngine.h"

#include <string>

namespace base
{

/// The wide printf-like formatter: integers shown unsigned (no sign is ever written) and strings
/// padded to the directive's width.
class WFormat : public FormatEngine<wchar_t, false>
{
public:
    /// Copies the format and parses up to its first conversion.
    using FormatEngine::FormatEngine;

    /// Shows an integer by the waiting conversion and parses on; ignored once complete.
    WFormat& Arg(int value);
    /// Shows a string by the waiting conversion and parses on; ignored once complete.
    WFormat& Arg(const std::wstring& text);
    /// As Arg(const std::wstring&) up to the NUL; null shows as an empty string.
    WFormat& Arg(const wchar_t* text);
};

} // namespace base
