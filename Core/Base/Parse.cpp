#include "Core/Base/Parse.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace base
{

namespace
{

/// White space as isspace knows it in the "C" locale.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// Skips leading white space and one sign; true for a minus.
bool TakeSign(std::string_view& text)
{
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    text.remove_prefix(i);
    return negative;
}

/// The rest of a hexadecimal number after "0x", or nothing when text does not start with one.
bool TakeHexPrefix(std::string_view& text)
{
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return false;
    const bool digitFollows = IsHexDigit(text[2]) || (text[2] == '.' && text.size() > 3 && IsHexDigit(text[3]));
    if (digitFollows)
        text.remove_prefix(2);
    return digitFollows;
}

/// For a number that from_chars found out of range: true when it is too large (an infinity),
/// false when too small (zero). Compares the position of its first significant digit, in digits
/// (bits for hexadecimal), with its exponent.
bool IsTooLarge(std::string_view number, bool hex)
{
    const int digitWeight = hex ? 4 : 1;
    std::int64_t magnitude = 0;
    bool significant = false;
    bool fraction = false;
    std::size_t i = 0;
    for (; i < number.size(); ++i)
    {
        const char c = number[i];
        if (c == '.' && !fraction)
        {
            fraction = true;
            continue;
        }
        if (!(hex ? IsHexDigit(c) : IsDigit(c)))
            break;
        significant = significant || c != '0';
        if (!fraction && significant)
            magnitude += digitWeight;
        else if (fraction && !significant)
            magnitude -= digitWeight;
    }
    std::int64_t exponent = 0;
    if (i + 1 < number.size() &&
        (hex ? (number[i] == 'p' || number[i] == 'P') : (number[i] == 'e' || number[i] == 'E')))
    {
        std::string_view rest = number.substr(i + 1);
        const bool negative = TakeSign(rest);
        for (std::size_t j = 0; j < rest.size() && IsDigit(rest[j]) && exponent < INT_MAX; ++j)
            exponent = exponent * 10 + (rest[j] - '0');
        exponent = negative ? -exponent : exponent;
    }
    return magnitude + exponent > 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

bool ParseBool(std::string_view text, bool* out)
{
    const bool value = text == "1" || text == "true";
    if (out != nullptr)
        *out = value;
    return value;
}

int ParseInt(std::string_view text)
{
    const bool negative = TakeSign(text);
    // Accumulated as a negative number, whose range includes INT_MIN.
    std::int64_t value = 0;
    for (std::size_t i = 0; i < text.size() && IsDigit(text[i]); ++i)
    {
        value = value * 10 - (text[i] - '0');
        if (value < -static_cast<std::int64_t>(INT_MAX) - 1)
            return negative ? INT_MIN : INT_MAX;
    }
    if (!negative)
        return value < -static_cast<std::int64_t>(INT_MAX) ? INT_MAX : static_cast<int>(-value);
    return static_cast<int>(value);
}

double ParseFloat(std::string_view text)
{
    const bool negative = TakeSign(text);
    // from_chars takes neither a "+" nor the "0x" of a hexadecimal number, and would take a
    // second "-", which atof refuses.
    if (text.empty() || text[0] == '-')
        return 0.0;
    const bool hex = TakeHexPrefix(text);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value,
                                        hex ? std::chars_format::hex : std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        value = IsTooLarge(text, hex) ? HUGE_VAL : 0.0;
    else if (result.ec != std::errc())
        value = 0.0;
    return negative ? -value : value;
}

} // namespace base
