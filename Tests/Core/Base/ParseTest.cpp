#include "Core/Base/Parse.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace
{

TEST(ParseTest, BoolIsTrueOnlyForOneAndLowerCaseTrue)
{
    // clang-format off
    const std::vector<std::pair<std::string, bool>> cases = {
        {"1", true},     {"true", true},  {"0", false},  {"True", false}, {"TRUE", false}, {"yes", false},
        {"", false},     {" 1", false},   {"1 ", false}, {"true1", false}, {"11", false},
    };
    // clang-format on
    for (const auto& [text, expected] : cases)
    {
        SCOPED_TRACE(text);
        bool out = !expected;
        EXPECT_EQ(base::ParseBool(text, &out), expected);
        EXPECT_EQ(out, expected);
    }
    EXPECT_TRUE(base::ParseBool("true"));
}

TEST(ParseTest, IntReadsTheLeadingIntegerAsAtoi)
{
    // clang-format off
    const std::vector<std::pair<std::string, int>> cases = {
        {"12", 12},        {"12abc", 12},   {"abc", 0},         {"", 0},           {" \t\n\v\f\r-7", -7},
        {"+3", 3},         {"+-3", 0},      {"- 3", 0},         {"1.9", 1},        {"0x1F", 0},
        {"007", 7},        {"-0", 0},       {"2147483647", INT_MAX}, {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},           {"-2147483649", INT_MIN}, {"99999999999999999999", INT_MAX},
    };
    // clang-format on
    for (const auto& [text, expected] : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(base::ParseInt(text), expected);
    }
}

TEST(ParseTest, FloatReadsTheLeadingNumberAsAtof)
{
    // clang-format off
    const std::vector<std::pair<std::string, double>> cases = {
        {"1.5", 1.5},        {"-0.25", -0.25},   {"2.5e1x", 25.0},   {" +4.5", 4.5},   {".5", 0.5},
        {"5.", 5.0},         {"1,5", 1.0},       {"1e", 1.0},        {"1e+", 1.0},     {"abc", 0.0},
        {"", 0.0},           {".", 0.0},         {"--1", 0.0},       {"+-1", 0.0},     {"0x1p3", 8.0},
        {"-0X.8", -0.5},     {"0x", 0.0},        {"0xg", 0.0},       {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL}, {"1e-400", 0.0},  {"0.0000000000e500", 0.0},
        {"1" + std::string(400, '0'), HUGE_VAL}, {"0." + std::string(400, '0') + "1", 0.0},
        {"inf", HUGE_VAL},   {"-Infinity", -HUGE_VAL},
    };
    // clang-format on
    for (const auto& [text, expected] : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(base::ParseFloat(text), expected);
    }
    EXPECT_TRUE(std::isnan(base::ParseFloat("nan(1)")));
}

} // namespace
