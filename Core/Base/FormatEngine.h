#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace base
{

/// The engine of the printf-like formatters: a format string is consumed step by step, each
/// argument is fed on its own and shown by the conversion waiting for it, literal text is copied
/// between conversions. How an argument is shown depends on the feeding call, not on the
/// conversion letter: integers as digits in the directive's base, strings as padded text.
///
/// A directive is "%" then flags ("-" left, "=" centre, "+", " ", "#", "0" zero-fill), width
/// digits, "." and precision digits, length modifiers ("h", "l", "L", ignored) and one conversion
/// letter (c d i s u p n e E f g G o b x X), in that order of classes. "%%" prints "%". An invalid
/// directive sets the error flag and prints the character it stopped at (characters above 127 and
/// NUL stop it too); a format ending inside a directive prints the last character read. Missing
/// arguments are no error; arguments fed once the format is complete are ignored. Width and
/// precision stop growing at 4096.
///
/// Output of an integer: when shorter than the width, zero-fill puts zeros between the sign
/// ("-", "+" or " ") or the "0x" prefix and the digits; otherwise spaces pad it, all before
/// (right), all after (left, "-") or split with the smaller half before (centre, "="). Strings are
/// padded with spaces only. A width never truncates.
///
/// CharT is char or wchar_t. With SignedIntegers false an integer's bits are shown as an unsigned
/// 32-bit value and no sign is ever written; with it true decimal shows the magnitude after "-"
/// (negative), "+" (plus flag) or " " (space flag). Other bases always show the unsigned 32-bit
/// pattern.
template <typename CharT, bool SignedIntegers>
class FormatEngine
{
public:
    /// The string type the engine reads and writes.
    using String = std::basic_string<CharT>;

    /// Copies the format and parses up to its first conversion.
    explicit FormatEngine(const String& format);
    /// Copies the format (null counts as empty) and parses up to its first conversion.
    explicit FormatEngine(const CharT* format);

    /// Clears the directive and copies literal text up to the next conversion, which then waits
    /// for its argument. Returns true when the whole format has been consumed.
    bool ParseNext();
    /// Writes an integer by the current directive.
    void PutInt(int value);
    /// Writes count characters of text padded to the directive's width by its alignment.
    void PutPadded(const CharT* text, std::size_t count);
    /// Appends the rest of the format verbatim (no conversion is interpreted any more).
    void Finish();

    /// Shows an integer by the waiting conversion and parses on; ignored once complete.
    void ArgInt(int value);
    /// Shows count characters of text by the waiting conversion and parses on; ignored once
    /// complete.
    void ArgString(const CharT* text, std::size_t count);

    /// True when the whole format has been consumed and no conversion waits.
    bool IsComplete() const { return mComplete; }
    /// True when an invalid directive was met.
    bool HasError() const { return mError; }
    /// The text formatted so far.
    const String& GetResult() const { return mResult; }

private:
    /// The character classes, in the order they may follow each other within a directive.
    enum CharClass
    {
        CLASS_INVALID = 0,
        CLASS_FLAG = 1,
        CLASS_DIGIT = 2,
        CLASS_LENGTH = 4,
        CLASS_CONVERSION = 5,
    };

    enum Alignment
    {
        ALIGN_RIGHT = 0,
        ALIGN_LEFT = 1,
        ALIGN_CENTRE = 2,
    };

    enum Base
    {
        BASE_DECIMAL = 0,
        BASE_HEX = 1,
        BASE_OCTAL = 2,
        BASE_BINARY = 3,
    };

    /// The directive that waits for its argument.
    struct Directive
    {
        int width = 0;
        int precision = 0; // parsed and kept; no output uses it
        bool zeroFill = false;
        bool plus = false;
        bool space = false;
        bool uppercase = false;
        bool alternate = false;
        int floatStyle = 0; // 0 g/G, 1 e/E, 2 f; parsed and kept; no output uses it
        int alignment = ALIGN_RIGHT;
        int base = BASE_DECIMAL;
    };

    /// The state of reading one directive.
    struct ParseState
    {
        bool digitsStarted = false;
        int width = 0;
        bool inPrecision = false;
        int precision = 0;
        int current = 0; // the character being classified, below 128
        bool alternate = false;
        int highestClass = CLASS_INVALID;
    };

    /// Applies one character to the directive or the parse state and returns its class.
    using Action = int (*)(Directive& directive, ParseState& state);
    /// One action per character code below 128.
    using ActionTable = std::array<Action, 128>;

    static const ActionTable& Actions();
    static ActionTable BuildActions();

    static int ActInvalid(Directive& directive, ParseState& state);
    static int ActFlag(Directive& directive, ParseState& state);
    static int ActZero(Directive& directive, ParseState& state);
    static int ActDigit(Directive& directive, ParseState& state);
    static int ActPoint(Directive& directive, ParseState& state);
    static int ActLength(Directive& directive, ParseState& state);
    static int ActConversion(Directive& directive, ParseState& state);

    bool ParseDirective();
    void ConvertDigits(unsigned int value, String& reversed) const;
    void PutReversed(const String& reversed);
    void PutSpaced(const CharT* text, std::size_t count);

    Directive mDirective;
    String mFormat;
    std::size_t mPosition = 0;
    bool mError = false;
    bool mComplete = false;
    String mResult;
};

extern template class FormatEngine<char, false>;
extern template class FormatEngine<wchar_t, false>;
extern template class FormatEngine<wchar_t, true>;

} // namespace base
