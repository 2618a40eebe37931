#include "Tools/DataGen/LevelPlan.h"

#include "Tools/DataGen/Balance.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace datagen::levels
{

namespace
{

constexpr int kChapters = 8;
constexpr int kLevelsPerChapter = 20;

/// A level before its targets are worked out: its budget and the kinds of its quests.
struct Outline
{
    int moves;
    int seconds;
    int colours;
    std::vector<int> kinds;
};

/// Chapter 1, one idea at a time, matching the tutorials of levels 1, 2, 5, 6, 15 and 16: the
/// first path (1), the first figure, a straight one (2), the first bonus (5), four colours and the
/// slot machine (6), the first square figure (7), the first time level (15), the L and S figures
/// (16) and their chained bonuses (17).
const Outline kFirstChapter[kLevelsPerChapter] = {
    {18, 0, 3, {kAnyChips}},
    {20, 0, 3, {kFigureI}},
    {20, 0, 3, {kScore}},
    {22, 0, 3, {kAnyChips}},
    {28, 0, 3, {kLightnings}},
    {30, 0, 4, {kSpins}},
    {24, 0, 3, {kFigureO}},
    {24, 0, 4, {kRedChips}},
    {26, 0, 3, {kAnyChips, kFigureI}},
    {26, 0, 3, {kGreenChips, kScore}},
    {36, 0, 3, {kBombs, kLightnings}},
    {32, 0, 4, {kAnyChips, kSpins}},
    {30, 0, 3, {kAnyFigures, kScore}},
    {28, 0, 4, {kBlueChips, kYellowChips}},
    {0, 90, 3, {kAnyChips}},
    {30, 0, 3, {kFigureL, kFigureS}},
    {38, 0, 3, {kChainedBombs, kChainedLightnings}},
    {34, 0, 4, {kAnyChips, kRedChips, kFigureI}},
    {0, 105, 3, {kAnyChips, kScore}},
    {38, 0, 4, {kBlueChips, kAnyFigures, kAnyBonus}},
};

/// The pattern of the later chapters: quests written as tokens that each chapter and level
/// resolves to kinds ("A" any chips, "c"/"d" a colour and another, "F"/"G" a figure and another,
/// "FF" any figures, "B" a bonus, "BB" any bonus, "S" score, "C" spins); time levels at 5, 10 and 15.
/// Each chapter takes a move (and 3 seconds) more off every budget than the one before, down to the
/// least its quests need.
struct Pattern
{
    int moves;
    int seconds;
    int colours;
    std::vector<std::string> tokens;
};

const Pattern kLaterChapters[kLevelsPerChapter] = {
    {22, 0, 3, {"A"}},           {22, 0, 3, {"c"}},
    {24, 0, 3, {"F"}},           {22, 0, 4, {"S"}},
    {0, 75, 3, {"A"}},           {28, 0, 3, {"c", "F"}},
    {32, 0, 4, {"A", "C"}},      {30, 0, 3, {"B"}},
    {28, 0, 4, {"FF", "S"}},     {0, 90, 4, {"c", "S"}},
    {30, 0, 4, {"c", "d"}},      {30, 0, 3, {"A", "BB"}},
    {32, 0, 3, {"F", "G"}},      {34, 0, 4, {"c", "C"}},
    {0, 105, 3, {"A", "F"}},     {34, 0, 4, {"c", "B"}},
    {34, 0, 3, {"A", "c", "F"}}, {36, 0, 4, {"FF", "BB", "S"}},
    {38, 0, 4, {"c", "d", "B"}}, {40, 0, 4, {"c", "FF", "B"}},
};

/// The levels of the pattern that turn into gambles as the chapters harden, in that order: the
/// last levels of a chapter first, never its first level nor a time level.
constexpr int kHardening[] = {20, 16, 12, 18, 8, 14, 19, 6, 11, 17, 3, 9, 13, 7, 4, 2};

/// Gambles in chapter c (2..8): few in the early chapters, most of the levels in the last.
int Gambles(int c)
{
    static const int kCount[kChapters - 1] = {1, 2, 3, 5, 8, 12, 14};
    return kCount[c - 2];
}

/// The kind a token stands for on level n (1..20) of chapter c (2..8).
int Resolve(const std::string& token, int c, int n)
{
    const int colour = (3 * c + n) % 4;
    const int figure = (c + n) % 4;
    if (token == "A")
        return kAnyChips;
    if (token == "c")
        return kRedChips + colour;
    if (token == "d")
        return kRedChips + (colour + 1) % 4;
    if (token == "F")
        return kFigureL + figure;
    if (token == "G")
        return kFigureL + (figure + 2) % 4;
    if (token == "FF")
        return kAnyFigures;
    if (token == "B")
        return kBombs + (c + 3 * n) % 4;
    if (token == "BB")
        return kAnyBonus;
    if (token == "S")
        return kScore;
    return kSpins;
}

/// The share of each bound level n of chapter c asks for: rising through a chapter and from
/// chapter to chapter, never above 0.9.
double Share(int c, int n)
{
    return std::min(0.9, 0.5 + 0.012 * (n - 1) + 0.04 * (c - 1));
}

/// The least budget that bounds every quest of kinds at 1 or more on a level of colours.
int LeastBudget(const std::vector<int>& kinds, int colours)
{
    int budget = 1;
    for (const int kind : kinds)
    {
        while (Bound(kind, budget, colours, balance::kSlotJar[0]) < 1.0)
            ++budget;
    }
    return budget;
}

/// The target of a quest of kind: its bound on the level times the level's share, less when the
/// level has more quests (they share the moves), rounded down to a round number, at least 1.
int Target(int kind, const Level& level, int questCount)
{
    static const double kSharing[3] = {1.0, 0.85, 0.75};
    const double raw = Bound(kind, Budget(level), level.colours, balance::kSlotJar[0]) * level.share *
                       kSharing[std::clamp(questCount, 1, 3) - 1];
    int step = 1;
    if (kind == kScore)
        step = raw >= 1000 ? 100 : 50;
    else if (kind <= kYellowChips && raw >= 20)
        step = 5;
    return std::max(1, static_cast<int>(std::floor(raw / step)) * step);
}

Level Make(int number, int moves, int seconds, int colours, double share, const std::vector<int>& kinds)
{
    Level level;
    level.number = number;
    level.moves = moves;
    level.seconds = seconds;
    level.colours = colours;
    level.share = share;
    std::vector<int> sorted = kinds;
    std::sort(sorted.begin(), sorted.end());
    for (const int kind : sorted)
        level.quests.push_back({kind, Target(kind, level, static_cast<int>(sorted.size()))});
    return level;
}

/// The most moves a level gives: every leftover move needs a chip of its own to turn into a
/// bonus, and the most "time_moves" upgrade adds 5.
constexpr int kMostMoves = 40;

/// A gamble: a level that asks only for a bomb or a lightning to be fired, with few moves, so that a
/// player can lose it however well they play. Those bonuses come only from every fourth square or
/// straight figure, which long paths seldom form; a chained bonus (from the L and S figures that
/// long paths form all the time), any bonus, spins, chips, points and figures come too surely for
/// a gamble. On four colours the slot machine's luck may fill the quest, which softens it.
struct Gamble
{
    int colours;
    std::vector<int> kinds;
};

/// The gambles from the hardest: the single bonuses on three colours take every budget in turn,
/// from the least that bounds one (25 moves) to the most; then a bomb or a lightning, either of
/// them, on three colours and then on four, again from the least.
const std::vector<std::vector<Gamble>> kGambleGroups = {
    {{3, {kBombs}}, {3, {kLightnings}}},
    {{3, {kBombs, kLightnings}}},
    {{4, {kBombs, kLightnings}}},
    {{4, {kBombs}}, {4, {kLightnings}}},
};

/// The k-th gamble of kGambleGroups's sequence as level number; moves above kMostMoves when k is
/// past its end.
Level MakeGamble(int number, int k)
{
    const int least = LeastBudget({kBombs}, 3);
    const int budgets = kMostMoves - least + 1;
    for (const std::vector<Gamble>& group : kGambleGroups)
    {
        const int size = static_cast<int>(group.size());
        if (k < budgets * size)
        {
            const Gamble& gamble = group[static_cast<std::size_t>(k % size)];
            return Make(number, least + k / size, 0, gamble.colours, 1.0, gamble.kinds);
        }
        k -= budgets * size;
    }
    return Make(number, kMostMoves + 1, 0, 3, 1.0, {kBombs});
}

/// True when two levels have the same plan: budget, colours and quests.
bool Alike(const Level& a, const Level& b)
{
    const auto same = [](const Quest& x, const Quest& y) { return x.kind == y.kind && x.target == y.target; };
    return a.moves == b.moves && a.seconds == b.seconds && a.colours == b.colours &&
           std::equal(a.quests.begin(), a.quests.end(), b.quests.begin(), b.quests.end(), same);
}

/// True when levels hold a level with level's plan.
bool Taken(const std::vector<Level>& levels, const Level& level)
{
    return std::any_of(levels.begin(), levels.end(), [&](const Level& other) { return Alike(other, level); });
}

/// Level n of chapter c (2..8) as the pattern has it: each chapter gives a move (3 seconds) less
/// than the one before, down to the least its quests need.
Level MakePattern(int c, int n)
{
    const Pattern& pattern = kLaterChapters[n - 1];
    std::vector<int> kinds;
    for (const std::string& token : pattern.tokens)
        kinds.push_back(Resolve(token, c, n));
    const int least = LeastBudget(kinds, pattern.colours);
    const int moves = pattern.moves > 0 ? std::max(least, pattern.moves - (c - 1)) : 0;
    const int seconds = pattern.seconds > 0 ? std::max(least * kSecondsPerMove, pattern.seconds - 3 * (c - 1)) : 0;
    return Make((c - 1) * kLevelsPerChapter + n, moves, seconds, pattern.colours, Share(c, n), kinds);
}

/// The same level with a move (3 seconds) more.
Level Loosened(const Level& level)
{
    std::vector<int> kinds;
    for (const Quest& quest : level.quests)
        kinds.push_back(quest.kind);
    return Make(level.number, level.moves > 0 ? level.moves + 1 : 0,
                level.seconds > 0 ? level.seconds + kSecondsPerMove : 0, level.colours, level.share, kinds);
}

/// Chapter 1 as outlined, the later chapters as the pattern has them, each level loosened by a move
/// while it is alike an earlier one; then the gambles, ranked the last chapter's first and within a
/// chapter in the order of kHardening, each taking the next gamble of the sequence that no level
/// has yet.
std::vector<Level> Build()
{
    std::vector<Level> levels;
    for (int n = 1; n <= kLevelsPerChapter; ++n)
    {
        const Outline& outline = kFirstChapter[n - 1];
        levels.push_back(Make(n, outline.moves, outline.seconds, outline.colours, Share(1, n), outline.kinds));
    }
    std::vector<std::size_t> gambles; // the gambles' places in levels, by rank
    for (int c = kChapters; c >= 2; --c)
    {
        for (int i = 0; i < Gambles(c); ++i)
            gambles.push_back(static_cast<std::size_t>((c - 1) * kLevelsPerChapter + kHardening[i] - 1));
    }
    for (int c = 2; c <= kChapters; ++c)
    {
        for (int n = 1; n <= kLevelsPerChapter; ++n)
        {
            Level level;
            level.number = (c - 1) * kLevelsPerChapter + n;
            if (std::find(gambles.begin(), gambles.end(), levels.size()) == gambles.end())
            {
                level = MakePattern(c, n);
                while (Taken(levels, level))
                    level = Loosened(level);
            }
            levels.push_back(level);
        }
    }
    int next = 0;
    for (const std::size_t place : gambles)
    {
        Level gamble;
        do
            gamble = MakeGamble(levels[place].number, next++);
        while (Taken(levels, gamble));
        levels[place] = gamble;
    }
    return levels;
}

// ---- words for the descriptions ---------------------------------------------------------------------

std::string Count(int n, const std::string& one, const std::string& many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string Ask(const Quest& quest)
{
    static const char* const kColours[4] = {"red", "blue", "green", "yellow"};
    static const char* const kFigures[4] = {"L-shaped", "straight", "S-shaped", "square"};
    static const char* const kBonuses[4][2] = {{"bomb", "bombs"},
                                               {"lightning", "lightnings"},
                                               {"chained bomb", "chained bombs"},
                                               {"chained lightning", "chained lightnings"}};
    const int n = quest.target;
    switch (quest.kind)
    {
    case kAnyChips:
        return "collect " + Count(n, "chip", "chips");
    case kAnyFigures:
        return "make " + Count(n, "figure", "figures");
    case kAnyBonus:
        return "fire " + Count(n, "bonus", "bonuses");
    case kScore:
        return "score " + std::to_string(n) + " points";
    case kSpins:
        return n == 1 ? "spin the slot machine once" : "spin the slot machine " + std::to_string(n) + " times";
    default:
        break;
    }
    if (quest.kind <= kYellowChips)
        return "collect " + Count(n, std::string(kColours[quest.kind - 1]) + " chip",
                                  std::string(kColours[quest.kind - 1]) + " chips");
    if (quest.kind <= kFigureO)
        return "make " + Count(n, std::string(kFigures[quest.kind - kFigureL]) + " figure",
                               std::string(kFigures[quest.kind - kFigureL]) + " figures");
    const auto& bonus = kBonuses[quest.kind - kBombs];
    return "fire " + Count(n, bonus[0], bonus[1]);
}

} // namespace

const char* Column(int kind)
{
    static const char* const kColumns[kQuestKinds] = {"AA", "A1", "A2", "A3", "A4", "FF", "F1", "F2", "F3",
                                                      "F4", "BB", "B1", "B2", "B3", "B4", "S1", "C1"};
    return kind >= 0 && kind < kQuestKinds ? kColumns[kind] : "";
}

int Budget(const Level& level)
{
    return level.moves > 0 ? level.moves : level.seconds / kSecondsPerMove;
}

double Bound(int kind, int budget, int colours, int jar)
{
    const double moves = budget;
    switch (kind)
    {
    case kAnyChips:
        return 3 * moves;
    case kAnyFigures:
        return moves / 3;
    case kAnyBonus:
        return moves / 20;
    case kScore:
        return 130 * moves;
    case kSpins:
        return colours == 4 && jar > 0 ? 3 * moves / (4.0 * jar) : 0;
    default:
        break;
    }
    if (kind >= kRedChips && kind <= kYellowChips)
        return (colours == 3 ? 2.0 : 1.5) * moves;
    if (kind >= kFigureL && kind <= kFigureO)
        return moves / 5;
    if (kind >= kBombs && kind <= kChainedLightnings)
        return moves / 25;
    return 0;
}

const std::vector<Level>& Design()
{
    static const std::vector<Level> levels = Build();
    return levels;
}

std::string QuestSentence(const Level& level)
{
    // Quests of chips of two colours read as one: "collect 30 red and 30 blue chips".
    static const char* const kColours[4] = {"red", "blue", "green", "yellow"};
    std::vector<std::string> asks;
    for (std::size_t i = 0; i < level.quests.size(); ++i)
    {
        const Quest& quest = level.quests[i];
        const bool colour = quest.kind >= kRedChips && quest.kind <= kYellowChips;
        if (colour && i + 1 < level.quests.size() && level.quests[i + 1].kind >= kRedChips &&
            level.quests[i + 1].kind <= kYellowChips)
        {
            const Quest& next = level.quests[++i];
            asks.push_back("collect " + std::to_string(quest.target) + " " + kColours[quest.kind - kRedChips] +
                           " and " + std::to_string(next.target) + " " + kColours[next.kind - kRedChips] + " chips");
            continue;
        }
        asks.push_back(Ask(quest));
    }
    std::string sentence;
    for (std::size_t i = 0; i < asks.size(); ++i)
    {
        if (i > 0)
            sentence += i + 1 == asks.size() ? " and " : ", ";
        sentence += asks[i];
    }
    if (!sentence.empty())
        sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    return sentence + ".";
}

} // namespace datagen::levels
