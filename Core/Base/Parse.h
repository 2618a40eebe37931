#pragma once

#include <string_view>

// Values of the data files' texts: booleans, and numbers read as the C runtime's atoi and atof
// read them in the "C" locale, whatever locale the process runs in.

namespace base
{

/// True exactly when text is "1" or "true" (lower case, nothing around it); the result is also
/// stored in *out when out is given.
bool ParseBool(std::string_view text, bool* out = nullptr);

/// The leading integer of text as atoi reads it: leading white space, an optional sign, then
/// decimal digits up to the first other character ("12abc" is 12); 0 without digits. Values
/// beyond int are clamped to its range.
int ParseInt(std::string_view text);

/// The leading number of text as atof reads it: leading white space, an optional sign, then a
/// decimal number with optional fraction and exponent, a hexadecimal one after "0x", "inf",
/// "infinity" or "nan"; 0 when none. Too large a magnitude gives an infinity, too small 0.
double ParseFloat(std::string_view text);

} // namespace base
