#include "Core/Base/Format.h"
#include "Core/Base/FormatEngine.h"
#include "Core/Base/WFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <variant>
#include <vector>

namespace
{

// ---- narrow formatter: integers, unsigned -----------------------------------------------------

struct NarrowCase
{
    std::string format;
    std::vector<int> args;
    std::string expected;
    bool error = false;
    bool finish = false;
};

// clang-format off
const std::vector<NarrowCase> kNarrowCases = {
    // examples of the formatter's design
    {"%03d", {7}, "007"},
    {"%-4d", {12}, "12  "},
    {"%x", {255}, "ff"},
    {"%#X", {255}, "0XFF"},
    {"%b", {5}, "101"},
    {"%d/%d", {5}, "5/", false, true},
    // every conversion letter; the feeder, not the letter, decides how the argument shows
    {"%c|%d|%i|%s|%u|%p|%n", {42, 42, 42, 42, 42, 42, 42}, "42|42|42|42|42|42|42"},
    {"%e|%E|%f|%g|%G", {42, 42, 42, 42, 42}, "42|42|42|42|42"},
    {"%o|%b|%x|%X", {42, 42, 42, 42}, "52|101010|2a|2A"},
    // alternate forms and zero-fill after the prefix
    {"%#x", {255}, "0xff"},
    {"%#08x", {255}, "0x0000ff"},
    {"%#08X", {255}, "0X0000FF"},
    {"%#x", {0}, "0x0"},
    {"%#o", {8}, "010"},
    {"%#05o", {8}, "00010"},
    {"%#b", {5}, "101"},
    {"%#d", {5}, "5"},
    // unsigned: the bits of a negative int, no sign for "+" or " "
    {"%d", {-1}, "4294967295"},
    {"%x", {INT_MIN}, "80000000"},
    {"%+d|% d", {5, 5}, "5|5"},
    // width and alignment
    {"%5d", {42}, "   42"},
    {"%-5d", {42}, "42   "},
    {"%=6d", {42}, "  42  "},
    {"%=5d", {42}, " 42  "},
    {"%2d", {12345}, "12345"},
    {"%-05d", {7}, "00007"},
    {"%5.2d", {3}, "    3"},
    {"%.3d", {3}, "3"},
    {"%10.0d", {0}, "         0"},
    // length modifiers change nothing
    {"%hd|%ld|%Ld|%hhd|%5lx", {7, 7, 7, 7, 255}, "7|7|7|7|   ff"},
    // literal text and percent signs
    {"eq%d", {3}, "eq3"},
    {"tetris_bonuses/figure_%d/figure_%d_%d", {1, 2, 3}, "tetris_bonuses/figure_1/figure_2_3"},
    {"\xC3\xA9=%d", {1}, "\xC3\xA9=1"},
    {"100%%", {}, "100%"},
    {"%%d", {7}, "%d"},
    {"abc%", {}, "abc%"},
    {"%", {}, "%"},
    {"%5", {}, "5"},
    {"%-5", {}, "5"},
    // invalid directives: the error is set and the stopping character printed
    {"%5k", {1}, "k", true},
    {"%*d", {1}, "*d", true},
    {"%5.2.1d", {1}, ".1d", true},
    {"%5-d", {1}, "-d", true},
    {"%h5d", {1}, "5d", true},
    {"%dd%q", {1}, "1dq", true},
    {"%\xE9" "d", {1}, "\xE9" "d", true},
    {std::string("%\0d", 3), {1}, std::string("\0d", 2), true},
    // the flags of an invalid directive do not reach the next one
    {"%0*%5d", {7}, "*    7", true},
    // missing and extra arguments
    {"a%db", {1, 2, 3}, "a1b"},
    {"%d/%d", {5}, "5/"},
    {"%d/%d!", {5}, "5/!", false, true},
    {"%d%d", {}, "%d", false, true},
    {"x%dy%dz", {}, "xy%dz", false, true},
};
// clang-format on

TEST(FormatTest, NarrowFormatsIntegers)
{
    for (const NarrowCase& c : kNarrowCases)
    {
        SCOPED_TRACE(c.format);
        base::Format format(c.format);
        for (int arg : c.args)
            format.Arg(arg);
        if (c.finish)
            format.Finish();
        EXPECT_EQ(c.expected, format.GetResult());
        EXPECT_EQ(c.error, format.HasError());
    }
}

TEST(FormatTest, CompletesWhenNoConversionWaits)
{
    base::Format format("%d-%d");
    EXPECT_FALSE(format.IsComplete());
    format.Arg(1);
    EXPECT_FALSE(format.IsComplete());
    format.Arg(2);
    EXPECT_TRUE(format.IsComplete());
    EXPECT_TRUE(base::Format("text").IsComplete());
    EXPECT_TRUE(base::Format(static_cast<const char*>(nullptr)).IsComplete());
}

TEST(FormatTest, FinishDropsThePendingConversionAndIgnoresLaterArguments)
{
    base::Format format("a%db%dc");
    format.Arg(1).Finish();
    format.Arg(2);
    EXPECT_EQ("a1bc", format.GetResult());
    EXPECT_TRUE(format.IsComplete());
}

TEST(FormatTest, WidthIsCapped)
{
    base::Format format("%99999999999999d");
    format.Arg(1);
    EXPECT_EQ(4096u, format.GetResult().size());
}

// ---- wide formatters: integers and strings ----------------------------------------------------

using WideArg = std::variant<int, std::wstring>;

/// A wchar_t with the sign bit set: above 127 when read unsigned.
const std::wstring kNegative(1, static_cast<wchar_t>(-1));

struct WideCase
{
    std::wstring format;
    std::vector<WideArg> args;
    std::wstring expected;
    bool error = false;
};

const std::vector<WideCase> kWideCommonCases = {
    // every conversion letter, with integers and with strings: the feeder decides
    {L"%c|%d|%i|%s|%u|%p|%n|%e|%E|%f|%g|%G|%o|%b|%x|%X",
     {42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42},
     L"42|42|42|42|42|42|42|42|42|42|42|42|52|101010|2a|2A"},
    {L"%c|%d|%i|%u|%p|%n|%e|%E|%f|%g|%G|%o|%b|%x|%X",
     {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i", L"j", L"k", L"l", L"m", L"n", L"o"},
     L"a|b|c|d|e|f|g|h|i|j|k|l|m|n|o"},
    {L"%=6s", {L"ab"}, L"  ab  "},
    {L"%=5s", {L"ab"}, L" ab  "},
    {L"%5s", {L"ab"}, L"   ab"},
    {L"%-5s|", {L"ab"}, L"ab   |"},
    {L"%05s", {L"ab"}, L"   ab"},
    {L"%+5s", {L"ab"}, L"   ab"},
    {L"%.1s", {L"abc"}, L"abc"},
    {L"%1s", {L"abc"}, L"abc"},
    {L"%s", {L""}, L""},
    {L"%3s", {L""}, L"   "},
    {L"%d", {L"text"}, L"text"},
    {L"%s", {7}, L"7"},
    {L"%s/%d.xml", {L"data", 3}, L"data/3.xml"},
    {L"<div class=\"%s\">", {L""}, L"<div class=\"\">"},
    {L"%03d", {7}, L"007"},
    {L"%#X", {255}, L"0XFF"},
    {L"%x", {-1}, L"ffffffff"},
    {L"%o", {-1}, L"37777777777"},
    {L"%b", {-1}, std::wstring(32, L'1')},
    {L"\u00E9%d\U0001F600", {1}, L"\u00E91\U0001F600"},
    // characters above 127 stop a directive, also those whose low byte is a valid directive character
    {L"%\u00E9d", {1}, L"\u00E9d", true},
    {L"%\u0164", {1}, L"\u0164", true},   // low byte 'd'
    {L"%\u0125d", {1}, L"\u0125d", true}, // low byte '%'
    {L"%\U0001F600", {1}, L"\U0001F600", true},
    {L"%" + kNegative + L"d", {1}, kNegative + L"d", true},
    {std::wstring(L"%\0d", 3), {1}, std::wstring(L"\0d", 2), true},
    {L"%*d", {1}, L"*d", true},
};

const std::vector<WideCase> kWideUnsignedCases = {
    {L"%d", {-5}, L"4294967291"},
    {L"%+d|% d", {5, 5}, L"5|5"},
    {L"%05d", {-1}, L"4294967295"},
};

const std::vector<WideCase> kWideSignedCases = {
    {L"%d", {-5}, L"-5"},
    {L"%d", {INT_MIN}, L"-2147483648"},
    {L"%d", {INT_MAX}, L"2147483647"},
    {L"%+d|%+d|%+d", {5, -5, 0}, L"+5|-5|+0"},
    {L"% d|% d", {5, -5}, L" 5|-5"},
    {L"%+ d", {5}, L"+5"},
    {L"%5d", {-42}, L"  -42"},
    {L"%-5d|", {-42}, L"-42  |"},
    {L"%=6d", {-42}, L" -42  "},
    {L"%05d", {-42}, L"-0042"},
    {L"%+05d", {42}, L"+0042"},
    {L"% 05d", {42}, L" 0042"},
    {L"%2d", {-12345}, L"-12345"},
    {L"%+x|%+o", {255, 8}, L"ff|10"},
    {L"%x", {-1}, L"ffffffff"},
};

template <typename Formatter, typename Feed>
void RunWideCases(const std::vector<WideCase>& cases, Feed feed)
{
    for (const WideCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases.data()));
        Formatter format(c.format);
        for (const WideArg& arg : c.args)
            feed(format, arg);
        EXPECT_EQ(c.expected, format.GetResult());
        EXPECT_EQ(c.error, format.HasError());
    }
}

void FeedWFormat(base::WFormat& format, const WideArg& arg)
{
    if (std::holds_alternative<int>(arg))
        format.Arg(std::get<int>(arg));
    else
        format.Arg(std::get<std::wstring>(arg));
}

using SignedEngine = base::FormatEngine<wchar_t, true>;

void FeedSigned(SignedEngine& format, const WideArg& arg)
{
    if (std::holds_alternative<int>(arg))
        format.ArgInt(std::get<int>(arg));
    else
        format.ArgString(std::get<std::wstring>(arg).data(), std::get<std::wstring>(arg).size());
}

TEST(FormatTest, WideFormatsIntegersAndStrings)
{
    RunWideCases<base::WFormat>(kWideCommonCases, FeedWFormat);
    RunWideCases<base::WFormat>(kWideUnsignedCases, FeedWFormat);
}

TEST(FormatTest, SignedEngineWritesSigns)
{
    RunWideCases<SignedEngine>(kWideSignedCases, FeedSigned);
    RunWideCases<SignedEngine>(kWideCommonCases, FeedSigned);
}

TEST(FormatTest, WideTakesCStrings)
{
    base::WFormat format(L"[%s][%-3s]");
    format.Arg(L"ab").Arg(static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ(L"[ab][   ]", format.GetResult());
}

} // namespace
