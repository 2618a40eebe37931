#include "Core/Base/FormatEngine.h"

#include <algorithm>
#include <type_traits>

namespace base
{

namespace
{

/// Width and precision stop growing here, so that no directive overflows or asks for a huge field.
constexpr int kMaxFieldWidth = 4096;

template <typename CharT>
constexpr CharT Ch(char c)
{
    return static_cast<CharT>(c);
}

} // namespace

// ---- construction ----------------------------------------------------------------------------

template <typename CharT, bool SignedIntegers>
FormatEngine<CharT, SignedIntegers>::FormatEngine(const String& format) : mFormat(format)
{
    ParseNext();
}

template <typename CharT, bool SignedIntegers>
FormatEngine<CharT, SignedIntegers>::FormatEngine(const CharT* format)
    : FormatEngine(format != nullptr ? String(format) : String())
{
}

// ---- public operations -----------------------------------------------------------------------

template <typename CharT, bool SignedIntegers>
bool FormatEngine<CharT, SignedIntegers>::ParseNext()
{
    mDirective = Directive();
    while (mPosition < mFormat.size())
    {
        const CharT c = mFormat[mPosition];
        if (c != Ch<CharT>('%'))
        {
            mResult.push_back(c);
            ++mPosition;
            continue;
        }
        ++mPosition;
        if (ParseDirective())
        {
            mComplete = false;
            return mComplete;
        }
    }
    mComplete = true;
    return mComplete;
}

template <typename CharT, bool SignedIntegers>
void FormatEngine<CharT, SignedIntegers>::PutInt(int value)
{
    const bool signedDecimal = SignedIntegers && mDirective.base == BASE_DECIMAL;
    const bool negative = signedDecimal && value < 0;
    auto bits = static_cast<unsigned int>(value);
    if (negative)
        bits = 0u - bits; // the magnitude, also of the most negative value

    String reversed; // least significant digit first, sign or prefix last
    ConvertDigits(bits, reversed);
    if (signedDecimal)
    {
        if (negative)
            reversed.push_back(Ch<CharT>('-'));
        else if (mDirective.plus)
            reversed.push_back(Ch<CharT>('+'));
        else if (mDirective.space)
            reversed.push_back(Ch<CharT>(' '));
    }
    PutReversed(reversed);
}

template <typename CharT, bool SignedIntegers>
void FormatEngine<CharT, SignedIntegers>::PutPadded(const CharT* text, std::size_t count)
{
    if (text == nullptr)
        count = 0;
    if (count >= static_cast<std::size_t>(mDirective.width))
    {
        if (count > 0)
            mResult.append(text, count);
        return;
    }
    PutSpaced(text, count);
}

template <typename CharT, bool SignedIntegers>
void FormatEngine<CharT, SignedIntegers>::Finish()
{
    mResult.append(mFormat, mPosition, String::npos);
    mPosition = mFormat.size();
    mComplete = true;
}

template <typename CharT, bool SignedIntegers>
void FormatEngine<CharT, SignedIntegers>::ArgInt(int value)
{
    if (mComplete)
        return;
    PutInt(value);
    ParseNext();
}

template <typename CharT, bool SignedIntegers>
void FormatEngine<CharT, SignedIntegers>::ArgString(const CharT* text, std::size_t count)
{
    if (mComplete)
        return;
    PutPadded(text, count);
    ParseNext();
}

// ---- private helpers -------------------------------------------------------------------------

template <typename CharT, bool SignedIntegers>
auto FormatEngine<CharT, SignedIntegers>::Actions() -> const ActionTable&
{
    static const ActionTable table = BuildActions();
    return table;
}

template <typename CharT, bool SignedIntegers>
auto FormatEngine<CharT, SignedIntegers>::BuildActions() -> ActionTable
{
    ActionTable table;
    table.fill(&ActInvalid);
    table['0'] = &ActZero;
    for (char c = '1'; c <= '9'; ++c)
        table[static_cast<std::size_t>(c)] = &ActDigit;
    for (char c : {'-', '=', '+', ' ', '#'})
        table[static_cast<std::size_t>(c)] = &ActFlag;
    table['.'] = &ActPoint;
    for (char c : {'h', 'l', 'L'})
        table[static_cast<std::size_t>(c)] = &ActLength;
    for (char c : {'c', 'd', 'i', 's', 'u', 'p', 'n', 'e', 'E', 'f', 'g', 'G', 'o', 'b', 'x', 'X'})
        table[static_cast<std::size_t>(c)] = &ActConversion;
    return table;
}

template <typename CharT, bool SignedIntegers>
int FormatEngine<CharT, SignedIntegers>::ActInvalid(Directive& /*directive*/, ParseState& /*state*/)
{
    return CLASS_INVALID;
}

template <typename CharT, bool SignedIntegers>
int FormatEngine<CharT, SignedIntegers>::ActFlag(Directive& directive, ParseState& state)
{
    // clang-format off
    switch (state.current)
    {
    case '-': directive.alignment = ALIGN_LEFT; break;
    case '=': directive.alignment = ALIGN_CENTRE; break;
    case '+': directive.plus = true; break;
    case ' ': directive.space = true; break;
    default: state.alternate = true; break; // '#'
    }
    // clang-format on
    return CLASS_FLAG;
}

template <typename CharT, bool SignedIntegers>
int FormatEngine<CharT, SignedIntegers>::ActZero(Directive& directive, ParseState& state)
{
    if (state.digitsStarted)
        return ActDigit(directive, state);
    directive.zeroFill = true;
    return CLASS_FLAG;
}

template <typename CharT, bool SignedIntegers>
int FormatEngine<CharT, SignedIntegers>::ActDigit(Directive& /*directive*/, ParseState& state)
{
    int& value = state.inPrecision ? state.precision : state.width;
    value = std::min(value * 10 + (state.current - '0'), kMaxFieldWidth);
    state.digitsStarted = true;
    return CLASS_DIGIT;
}

template <typename CharT, bool SignedIntegers>
int FormatEngine<CharT, SignedIntegers>::ActPoint(Directive& /*directive*/, ParseState& state)
{
    if (state.inPrecision)
        return CLASS_INVALID;
    state.inPrecision = true;
    state.digitsStarted = true;
    return CLASS_DIGIT;
}

template <typename CharT, bool SignedIntegers>
int FormatEngine<CharT, SignedIntegers>::ActLength(Directive& /*directive*/, ParseState& /*state*/)
{
    return CLASS_LENGTH;
}

template <typename CharT, bool SignedIntegers>
int FormatEngine<CharT, SignedIntegers>::ActConversion(Directive& directive, ParseState& state)
{
    // clang-format off
    switch (state.current)
    {
    case 'E': directive.uppercase = true; [[fallthrough]];
    case 'e': directive.floatStyle = 1; break;
    case 'f': directive.floatStyle = 2; break;
    case 'G': directive.uppercase = true; [[fallthrough]];
    case 'g': directive.floatStyle = 0; break;
    case 'o': directive.base = BASE_OCTAL; break;
    case 'b': directive.base = BASE_BINARY; break;
    case 'X': directive.uppercase = true; [[fallthrough]];
    case 'x': directive.base = BASE_HEX; break;
    default: break; // c d i s u p n: the directive as parsed
    }
    // clang-format on
    return CLASS_CONVERSION;
}

template <typename CharT, bool SignedIntegers>
bool FormatEngine<CharT, SignedIntegers>::ParseDirective()
{
    // Each directive starts from a clear one, so the flags of an invalid directive do not reach the next.
    mDirective = Directive();
    ParseState state;
    CharT last = Ch<CharT>('%');
    while (mPosition < mFormat.size())
    {
        const CharT d = mFormat[mPosition];
        const auto code = static_cast<std::make_unsigned_t<CharT>>(d);
        if (code == 0 || code > 127)
            break; // never index the table beyond its 128 entries
        state.current = static_cast<int>(code);
        const int charClass = Actions()[code](mDirective, state);
        if (charClass == CLASS_CONVERSION)
        {
            mDirective.width = state.width;
            mDirective.precision = state.precision;
            mDirective.alternate = state.alternate;
            ++mPosition;
            return true;
        }
        if (charClass == CLASS_INVALID || charClass < state.highestClass)
            break;
        state.highestClass = charClass;
        last = d;
        ++mPosition;
    }

    if (mPosition >= mFormat.size())
    {
        // The format ended inside the directive: the last character read is shown.
        mResult.push_back(last);
        return false;
    }
    // The directive stopped at an invalid character, which is shown; "%%" is no error.
    const CharT stop = mFormat[mPosition];
    mError = mError || stop != Ch<CharT>('%');
    mResult.push_back(stop);
    ++mPosition;
    return false;
}

template <typename CharT, bool SignedIntegers>
void FormatEngine<CharT, SignedIntegers>::ConvertDigits(unsigned int value, String& reversed) const
{
    static constexpr char kLower[] = "0123456789abcdef";
    static constexpr char kUpper[] = "0123456789ABCDEF";
    const char* digits = mDirective.uppercase ? kUpper : kLower;
    unsigned int radix = 10;
    // clang-format off
    switch (mDirective.base)
    {
    case BASE_HEX: radix = 16; break;
    case BASE_OCTAL: radix = 8; break;
    case BASE_BINARY: radix = 2; break;
    default: break;
    }
    // clang-format on
    do
    {
        reversed.push_back(Ch<CharT>(digits[value % radix]));
        value /= radix;
    } while (value != 0);

    if (!mDirective.alternate)
        return;
    if (mDirective.base == BASE_HEX)
    {
        reversed.push_back(Ch<CharT>(mDirective.uppercase ? 'X' : 'x'));
        reversed.push_back(Ch<CharT>('0'));
    }
    else if (mDirective.base == BASE_OCTAL)
    {
        reversed.push_back(Ch<CharT>('0'));
    }
}

template <typename CharT, bool SignedIntegers>
void FormatEngine<CharT, SignedIntegers>::PutReversed(const String& reversed)
{
    const String text(reversed.rbegin(), reversed.rend());
    const auto width = static_cast<std::size_t>(mDirective.width);
    if (text.size() >= width)
    {
        mResult.append(text);
        return;
    }
    if (!mDirective.zeroFill)
    {
        PutSpaced(text.data(), text.size());
        return;
    }
    // Zeros go between the sign (or the "0x" prefix) and the digits.
    std::size_t prefix = 0;
    const CharT first = text[0];
    if (first == Ch<CharT>('-') || first == Ch<CharT>('+') || first == Ch<CharT>(' '))
        prefix = 1;
    else if (text.size() >= 2 && first == Ch<CharT>('0') && (text[1] == Ch<CharT>('x') || text[1] == Ch<CharT>('X')))
        prefix = 2;
    mResult.append(text, 0, prefix);
    mResult.append(width - text.size(), Ch<CharT>('0'));
    mResult.append(text, prefix, String::npos);
}

template <typename CharT, bool SignedIntegers>
void FormatEngine<CharT, SignedIntegers>::PutSpaced(const CharT* text, std::size_t count)
{
    const std::size_t padding = static_cast<std::size_t>(mDirective.width) - count;
    std::size_t before = padding;
    if (mDirective.alignment == ALIGN_LEFT)
        before = 0;
    else if (mDirective.alignment == ALIGN_CENTRE)
        before = padding / 2;
    mResult.append(before, Ch<CharT>(' '));
    if (count > 0)
        mResult.append(text, count);
    mResult.append(padding - before, Ch<CharT>(' '));
}

template class FormatEngine<char, false>;
template class FormatEngine<wchar_t, false>;
template class FormatEngine<wchar_t, true>;

} // namespace base
