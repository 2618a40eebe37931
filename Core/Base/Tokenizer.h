#pragma once

#include <string>

namespace base
{

/// Splits a text at a delimiter into trimmed tokens (spaces and tabs removed), optionally
/// skipping empty ones. Numbers read as atoi and atof would, independent of the locale.
class Tokenizer
{
public:
    /// Keeps a trimmed copy of text; reading starts at its beginning.
    Tokenizer(const std::string& text, char delimiter, bool skipEmpty);

    /// Reads the next token into out (null: skips it); false when the text is used up.
    bool Next(std::string* out);
    /// Reads the next token as an integer (the leading digits; 0 when there are none); out is
    /// untouched when the text is used up.
    Tokenizer& GetInt(int& out);
    /// Reads the next token as a float (the leading number; 0 when there is none); out is
    /// untouched when the text is used up.
    Tokenizer& GetFloat(float& out);

private:
    std::string mText;
    char mDelimiter;
    std::string::size_type mPosition = 0; // where the next token starts; npos when used up
    bool mSkipEmpty;
};

} // namespace base
