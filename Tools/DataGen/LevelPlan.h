#pragma once

// The design of the game's 160 levels (8 chapters of 20): moves or time, colours and quests,
// following the rules written down in README.md ("Levels"): every target is a share of the most
// the level's budget of moves can give (its bound), the share growing with the level's place on
// the curve of difficulty; each feature first appears on the level whose tutorial explains it;
// the later chapters turn more and more of their levels into gambles a good player can lose, and
// no two levels are alike.

#include <string>
#include <vector>

namespace datagen::levels
{

/// Quest kinds in the game's order, which is also the order of the sheet's columns.
enum QuestKind
{
    kAnyChips = 0,      ///< AA
    kRedChips,          ///< A1
    kBlueChips,         ///< A2
    kGreenChips,        ///< A3
    kYellowChips,       ///< A4
    kAnyFigures,        ///< FF
    kFigureL,           ///< F1
    kFigureI,           ///< F2
    kFigureS,           ///< F3
    kFigureO,           ///< F4
    kAnyBonus,          ///< BB
    kBombs,             ///< B1
    kLightnings,        ///< B2
    kChainedBombs,      ///< B3
    kChainedLightnings, ///< B4
    kScore,             ///< S1
    kSpins,             ///< C1
    kQuestKinds,        ///< the number of kinds
};

/// One quest of a level.
struct Quest
{
    int kind = kAnyChips; ///< QuestKind
    int target = 1;       ///< how many (chips, figures, bonuses, points, spins)
};

/// One level.
struct Level
{
    int number = 1;            ///< 1..160
    int moves = 0;             ///< moves; 0 on a time level
    int seconds = 0;           ///< time of a time level; 0 on a moves level
    int colours = 3;           ///< chip colours, 3 or 4
    double share = 0.5;        ///< its place on the curve: the share of each bound asked for
    std::vector<Quest> quests; ///< 1 to 3, in column order
};

/// The sheet's column of quest kind ("AA", "A1", ...).
const char* Column(int kind);

/// The moves a level gives to plan with: its moves, or one move per kSecondsPerMove seconds.
int Budget(const Level& level);
/// Seconds of a time level counted as one move.
constexpr int kSecondsPerMove = 3;

/// The most a quest of kind may ask for with budget moves on a level of colours, with a slot
/// machine whose jars hold jar chips: the bound of the design rules (README.md). 0 when the kind
/// cannot be asked for at all with that budget.
double Bound(int kind, int budget, int colours, int jar);

/// The 160 levels, in order.
const std::vector<Level>& Design();

/// A sentence saying what the quests of level ask for ("Collect 40 blue chips and make 3 square
/// figures."), for its description.
std::string QuestSentence(const Level& level);

} // namespace datagen::levels
