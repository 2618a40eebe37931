#include "Core/Base/Tokenizer.h"

#include "Core/Base/Parse.h"
#include "Core/Base/Strings.h"

#include <utility>

namespace base
{

// ---- construction ----------------------------------------------------------------------------

Tokenizer::Tokenizer(const std::string& text, char delimiter, bool skipEmpty)
    : mText(text), mDelimiter(delimiter), mSkipEmpty(skipEmpty)
{
    Trim(mText);
}

// ---- public operations -----------------------------------------------------------------------

bool Tokenizer::Next(std::string* out)
{
    while (mPosition != std::string::npos)
    {
        const auto delimiter = mText.find(mDelimiter, mPosition);
        std::string token =
            mText.substr(mPosition, delimiter == std::string::npos ? std::string::npos : delimiter - mPosition);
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
        out = static_cast<float>(ParseFloat(token));
    return *this;
}

} // namespace base
