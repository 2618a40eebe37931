#pragma once

#include "Core/Base/FormatEngine.h"

#include <string>

namespace base
{

/// The narrow printf-like formatter: integers only, shown unsigned (no sign is ever written).
class Format : public FormatEngine<char, false>
{
public:
    /// Copies the format and parses up to its first conversion.
    using FormatEngine::FormatEngine;

    /// Shows an integer by the waiting conversion and parses on; ignored once complete.
    Format& Arg(int value);
};

} // namespace base
