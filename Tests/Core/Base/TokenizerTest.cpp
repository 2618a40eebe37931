#include "Core/Base/Tokenizer.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{

std::vector<std::string> AllTokens(const std::string& text, char delimiter, bool skipEmpty)
{
    base::Tokenizer tokenizer(text, delimiter, skipEmpty);
    std::vector<std::string> tokens;
    std::string token;
    while (tokenizer.Next(&token))
        tokens.push_back(token);
    return tokens;
}

struct SplitCase
{
    std::string text;
    char delimiter;
    bool skipEmpty;
    std::vector<std::string> expected;
};

const std::vector<SplitCase> kSplitCases = {
    {"a, b,,c", ',', true, {"a", "b", "c"}},
    {"a, b,,c", ',', false, {"a", "b", "", "c"}},
    {"a, \t ,b", ',', true, {"a", "b"}},
    {"a, \t ,b", ',', false, {"a", "", "b"}},
    {"a,b,", ',', true, {"a", "b"}},
    {"a,b,", ',', false, {"a", "b", ""}},
    {",,", ',', true, {}},
    {",,", ',', false, {"", "", ""}},
    {"", ',', true, {}},
    {"", ',', false, {""}},
    {"   ", ';', false, {""}},
    {"  one ;\ttwo words\t; three  ", ';', true, {"one", "two words", "three"}},
    {"a,b;c", ';', true, {"a,b", "c"}},
};

TEST(TokenizerTest, SplitsAndTrims)
{
    for (const SplitCase& c : kSplitCases)
    {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" skip " << c.skipEmpty);
        EXPECT_EQ(c.expected, AllTokens(c.text, c.delimiter, c.skipEmpty));
    }
}

TEST(TokenizerTest, NextWithoutOutputSkipsAToken)
{
    base::Tokenizer tokenizer("a,b,c", ',', true);
    std::string token;
    EXPECT_TRUE(tokenizer.Next(nullptr));
    EXPECT_TRUE(tokenizer.Next(&token));
    EXPECT_EQ("b", token);
}

TEST(TokenizerTest, EndOfTextLeavesOutputsUntouched)
{
    base::Tokenizer tokenizer("a,,", ',', true);
    std::string token = "keep";
    int number = -7;
    float value = -7.5f;
    EXPECT_TRUE(tokenizer.Next(&token));
    token = "keep";
    EXPECT_FALSE(tokenizer.Next(&token));
    tokenizer.GetInt(number).GetFloat(value);
    EXPECT_EQ("keep", token);
    EXPECT_EQ(-7, number);
    EXPECT_EQ(-7.5f, value);
}

/// Reads each case's text as the only token and expects the value; reading starts from a sentinel.
template <typename T>
void ExpectReads(const std::vector<std::pair<std::string, T>>& cases, base::Tokenizer& (base::Tokenizer::*read)(T&))
{
    for (const auto& [text, expected] : cases)
    {
        SCOPED_TRACE(text);
        T value = T(12345);
        base::Tokenizer tokenizer(text, ';', false);
        (tokenizer.*read)(value);
        EXPECT_EQ(expected, value);
    }
}

TEST(TokenizerTest, GetIntReadsTheLeadingInteger)
{
    // clang-format off
    ExpectReads<int>({{"12", 12}, {"12ab", 12}, {"ab", 0}, {"", 0}, {"-7", -7}, {"+3", 3}, {"+-3", 0},
                      {"1.9", 1}, {"0x1F", 0}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}},
                     &base::Tokenizer::GetInt);
    // clang-format on
}

TEST(TokenizerTest, GetFloatReadsTheLeadingNumber)
{
    // clang-format off
    ExpectReads<float>({{"1.5", 1.5f}, {"-0.25", -0.25f}, {"2.5e1x", 25.0f}, {"3", 3.0f}, {".5", 0.5f},
                        {"+4.5", 4.5f}, {"abc", 0.0f}, {"", 0.0f}, {"1,5", 1.0f}},
                       &base::Tokenizer::GetFloat);
    // clang-format on
}

TEST(TokenizerTest, ReadsChain)
{
    int first = 0;
    float second = 0.0f;
    int third = 0;
    std::string rest;
    base::Tokenizer tokenizer("1, 2.5, 3, four", ',', true);
    tokenizer.GetInt(first).GetFloat(second).GetInt(third).Next(&rest);
    EXPECT_EQ(1, first);
    EXPECT_EQ(2.5f, second);
    EXPECT_EQ(3, third);
    EXPECT_EQ("four", rest);
}

} // namespace
