#include "Core/Base/Tokenizer.h"

#include "Core/Base/Strings.h"

#include <climits>
#include <cstdlib>
#include <locale.h>
#include <utility>

namespace base
{

namespace
{

/// The "C" locale, created once, so that numbers read the same whatever the global locale is;
/// null when it could not be created.
locale_t ClassicLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

/// The value of the token's leading integer as atoi reads it, clamped to the range of int.
int ParseInt(const std::string& token)
{
    const locale_t locale = ClassicLocale();
    const long value = locale != nullptr ? strtol_l(token.c_str(), nullptr, 10, locale)
                                         : std::strtol(token.c_str(), nullptr, 10);
    if (value < INT_MIN)
        return INT_MIN;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

/// The value of the token's leading number as atof reads it.
float ParseFloat(const std::string& token)
{
    const locale_t locale = ClassicLocale();
    return locale != nullptr ? strtof_l(token.c_str(), nullptr, locale) : std::strtof(token.c_str(), nullptr);
}

} // namespace

// ---- construction ----------------------------------------------------------------------------

Tokenizer::Tokenizer(const std::string& text, char delimiter, bool skipEmpty)
    : mText(text)
    , mDelimiter(delimiter)
    , mSkipEmpty(skipEmpty)
{
    Trim(mText);
}

// ---- public operations -----------------------------------------------------------------------

bool Tokenizer::Next(std::string* out)
{
    while (mPosition != std::string::npos)
    {
        const auto delimiter = mText.find(mDelimiter, mPosition);
        std::string token = mText.substr(mPosition, delimiter == std::string::npos ? std::string::npos
                                                                                   : delimiter - mPosition);
        mPosition = delimiter == std::string::npos ? std::string::npos : delimiter + 1;
        Trim(token);
        if (mSkipEmpty && token.empty())
            continue;
        if (out != nullptr)
            *out = std::move(token);
        return true;
    }
    return false;
}

Tokenizer& Tokenizer::GetInt(int& out)
{
    std::string token;
    if (Next(&token))
        out = ParseInt(token);
    return *this;
}

Tokenizer& Tokenizer::GetFloat(float& out)
{
    std::string token;
    if (Next(&token))
        out = ParseFloat(token);
    return *this;
}

} // namespace base
