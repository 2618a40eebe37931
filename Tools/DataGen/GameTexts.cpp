#include "Tools/DataGen/GameTexts.h"

#include "Tools/DataGen/Balance.h"
#include "Tools/DataGen/LevelPlan.h"

#include <array>
#include <sstream>

namespace datagen
{

namespace
{

const char* const kChapters[8] = {
    "Sunny Meadow", "Whispering Woods", "Crystal Creek", "Misty Hills",
    "Golden Dunes", "Frosty Peaks",     "Starlit Marsh", "Cloud Castle",
};

/// The levels of chapter 1 each bring one idea at a time, matching the tutorials.
const char* const kFirstChapter[20] = {
    "Welcome to the meadow! Drag across three or more chips of one colour and let go.",
    "Shape your path like a straight line of four: that is a figure, and it fills the panel.",
    "Longer paths score more points. Look for long snakes of one colour.",
    "Plan ahead: the chips above fall into the gaps you leave.",
    "Every fourth figure of a kind gives you a bonus chip. Fire it with a path!",
    "Four colours now, and the slot machine is awake. Fill its jars to spin the reels.",
    "Square figures build bombs. Keep an eye on the figure panel.",
    "Collect chips of the colour your quest asks for.",
    "Two quests at once. Which one will you finish first?",
    "The butterflies are out. Can you keep up with them?",
    "A bomb and a lightning: both are waiting in the figure panel.",
    "Spins of the slot machine count towards this quest.",
    "Mix long paths and figures to stay ahead of your moves.",
    "The meadow is in full bloom. Collect, collect, collect!",
    "No moves to count this time: beat the clock instead!",
    "L and S figures make chained bonuses that jump across the board.",
    "Chain your bonuses: one blast can set off the next.",
    "Three quests and not a move to waste.",
    "The sun is setting over the meadow. One last push!",
    "The meadow's final test. Show it everything you have learned!",
};

/// Ten sights of every later chapter; each opens two levels' descriptions.
const char* const kSights[7][10] = {
    {"The woods whisper as you step in.", "Moss glows softly between the roots.", "An owl is watching your every move.",
     "Sunbeams fall through the leaves.", "The path winds deeper into the trees.", "Mushrooms ring an old stump.",
     "A fox darts across the clearing.", "The oldest oak hums a quiet song.", "Fireflies light the way home.",
     "The heart of the woods lies ahead."},
    {"The creek sparkles with crystals.", "Stepping stones lead across the water.", "A waterfall sings nearby.",
     "Frogs leap from lily pad to lily pad.", "The water runs clear and cold.", "Crystals glitter on the riverbed.",
     "A wooden bridge creaks underfoot.", "Dragonflies dance above the reeds.", "The creek widens into a pool.",
     "The crystal spring is close now."},
    {"Mist rolls over the gentle hills.", "A windmill turns slowly above you.", "Sheep graze in the fog.",
     "The clouds part for a moment.", "A stone path climbs the slope.", "Wild flowers hide in the mist.",
     "The wind carries a distant bell.", "A rainbow arches over the valley.", "The hilltop is almost in sight.",
     "Above the mist, the sky is blue."},
    {"Golden sand stretches to the horizon.", "A caravan rests by an oasis.", "The dunes shift in the warm wind.",
     "Palm trees sway beside the water.", "Old ruins peek out of the sand.", "The desert sun is high and bright.",
     "Footprints lead over the next dune.", "A mirage shimmers far away.", "Stars appear over the cooling sand.",
     "The hidden oasis waits beyond the dunes."},
    {"Snow crunches under your boots.", "Icicles hang from the pine trees.", "A frozen lake shines like glass.",
     "The mountain air is crisp and clear.", "A snowman waves from the slope.", "Northern lights ripple overhead.",
     "The trail climbs past frozen falls.", "A warm cabin glows in the valley.", "The summit wind howls.",
     "The highest peak is within reach."},
    {"The marsh glows under the stars.", "Glow worms light the water's edge.", "Reeds whisper in the night breeze.",
     "The moon floats in every pond.", "Shooting stars streak across the sky.", "A heron stands still as stone.",
     "Lanterns drift on the dark water.", "The night is full of quiet music.", "Constellations point the way.",
     "Dawn is near: the stars grow pale."},
    {"A staircase of clouds leads upwards.", "The castle towers rise above the clouds.",
     "Banners flutter in the sky wind.", "Golden gates swing open before you.", "Cloud gardens bloom around the walls.",
     "The great hall sparkles with light.", "A dragon sleeps on a soft cloud.", "The throne room is just ahead.",
     "The castle bells ring for you.", "The final challenge awaits at the top!"},
};

/// Splits a list of upgrade values such as "5;4;3".
std::vector<int> Links(const char* list)
{
    std::vector<int> values;
    std::stringstream stream(list);
    std::string item;
    while (std::getline(stream, item, ';'))
        values.push_back(std::stoi(item));
    return values;
}

/// "5, 4 and 3": chips per link of a chained bonus (the first link also takes its own chip).
std::string LinkText(const char* list)
{
    std::vector<int> links = Links(list);
    links.front() += 1;
    std::string text;
    for (std::size_t i = 0; i < links.size(); ++i)
    {
        if (i > 0)
            text += i + 1 == links.size() ? " and " : ", ";
        text += std::to_string(links[i]);
    }
    return text;
}

/// What upgrade kind k does at level L.
std::string UpgradeEffect(int kind, int level)
{
    using namespace balance;
    const auto at = static_cast<std::size_t>(level);
    std::ostringstream text;
    switch (kind)
    {
    case 0:
        text << "+" << kTimeSeconds[at] << " seconds on timed levels, +" << kTimeMoves[at] << " moves on the others";
        break;
    case 1:
        text << "the lightning strikes " << kLightning[at] + 1 << " chips";
        break;
    case 2:
        text << Links(kChainedLightning[at]).size() << " linked strikes of " << LinkText(kChainedLightning[at])
             << " chips";
        break;
    case 3:
        text << "the bomb blasts " << kBomb[at] + 1 << " chips";
        break;
    case 4:
        text << Links(kChainedBomb[at]).size() << " linked blasts of " << LinkText(kChainedBomb[at]) << " chips";
        break;
    case 5:
        text << "a jar is full after " << kSlotJar[at] << " chips";
        break;
    default:
        text << "a lucky charm of level " << level;
        break;
    }
    return text.str();
}

std::string UpgradeText(int kind, int level)
{
    if (kind == 6)
    {
        if (level == 0)
            return "A lucky charm for your journey. It brings a smile, not points: the game plays the same without it.";
        if (level == balance::kUpgradeLevels - 1)
            return "Your lucky charm shines at its brightest. A keepsake only: it does not change the game.";
        return "Your lucky charm grows brighter (level " + std::to_string(level) +
               "). A keepsake only: it does not change the game.";
    }
    // At the top level the shop's price label says "Fully upgraded!" already.
    if (level == balance::kUpgradeLevels - 1)
        return "At its strongest: " + UpgradeEffect(kind, level) + ".";
    return "Now: " + UpgradeEffect(kind, level) + ".\\nNext: " + UpgradeEffect(kind, level + 1) + ".";
}

} // namespace

std::vector<GameText> GameTexts()
{
    std::vector<GameText> texts;
    const auto gui = [&texts](std::string id, std::string text) {
        texts.push_back({"GUI", std::move(id), std::move(text)});
    };
    texts.push_back({"Window", "Caption", "Tamberlit"});

    gui("MenuPlay", "Play");
    gui("MenuProfiles", "Players");
    gui("MenuOptions", "Options");
    gui("MenuExit", "Exit");
    gui("Guest", "Guest");
    gui("ExitTitle", "Leaving?");
    gui("ExitText", "Do you really want\\nto leave the game?");
    gui("OptionsTitle", "Options");
    gui("OptionsSounds", "Sounds and music");
    gui("OptionsWindowType", "Display");
    gui("OptionsWindowMain", "Window");
    gui("OptionsWindowAdd", "1366 × 768"); // the window's client size (the widest virtual screen)
    gui("OptionsFullscreen", "Full screen");
    gui("ProfilesTitle", "Players");
    gui("EmptyProfile", "New player");
    gui("TypeName", "Type your name");
    gui("RemoveProfile", "Remove this player?");
    gui("LevelSelectMainMenu", "Menu");
    gui("LevelSelectUpgrades", "Upgrades");
    gui("LevelSelectLock", "Opens with " + std::to_string(balance::kUnlockStars) + " stars in the chapter before");
    gui("LevelTitle", "Level");
    gui("LevelQuests", "Your quests");
    gui("WinnerTitle", "Well done!");
    gui("LoserTitle", "So close!");
    gui("SummaryGemsLabel", "Crystals");
    gui("SummaryScoreLabel", "Score:");
    gui("SummaryQuestComplete", "Quests");
    gui("Restart", "Restart");
    gui("MainMenu", "Menu");
    gui("Resume", "Resume");
    gui("InGameMenu", "Menu");
    gui("StartText", "Let's go!");
    gui("QuestsDone", "All quests done!");
    gui("TimeGone", "Time's up!");
    gui("MovesGone", "Out of moves!");
    gui("ShuffleMessage", "No moves left:\\nshuffling!");
    gui("OnlyText", "Only");
    gui("BuyThisSlot", "Open a fifth reel for this level: more prizes with every spin!");
    gui("SlotNoGems", "You need " + std::to_string(balance::kFifthReelPrice) + " crystals. Win stars to earn them!");
    gui("SlotWithGems", "Spend " + std::to_string(balance::kFifthReelPrice) + " crystals to play with five reels.");
    gui("PlayerCoinsText", "Your crystals");
    gui("BonusPriceText", "Next level for");
    gui("FullBonusPriceText", "Fully upgraded!");
    gui("TutorialTitle", "How to play");
    gui("TutorialSteps", "Step");
    gui("TutorialDescription_1_1",
        "Drag a path across three or more touching chips of one colour, then let go to collect them.");
    gui("TutorialDescription_1_2", "Finish every quest before your moves run out. All quests done means three stars!");
    gui("TutorialDescription_2",
        "A path shaped like a figure fills the figure panel. Try four chips in a straight line!");
    gui("TutorialDescription_5",
        "Every fourth figure of a kind turns a chip into a bonus. Add it to a path to fire it!");
    gui("TutorialDescription_6_1",
        "With four colours the slot machine wakes up: collected chips fill its jars, and a full jar spins the reels.");
    gui("TutorialDescription_6_2",
        "The reels pay time, luck, points or crystals. Open a fifth reel for even more prizes!");
    gui("TutorialDescription_15_1", "This level runs on time, not moves. The bar at the side shows the seconds left.");
    gui("TutorialDescription_15_2",
        "The clock keeps ticking after your quests are done: keep collecting for a higher score!");
    gui("TutorialDescription_16",
        "L and S figures build chained bonuses: their lightning and bombs jump from spot to spot.");
    gui("TutorialDescription_bonus",
        "Spend crystals on upgrades: more time, bigger bombs, longer lightning and fuller jars.");
    gui("Pause", "Paused");
    gui("PauseHint", "Click to continue");

    for (int c = 1; c <= 8; ++c)
    {
        for (int n = 1; n <= 20; ++n)
        {
            // Later chapters: a sight of the chapter, then what the level's quests ask for.
            const levels::Level& level = levels::Design()[static_cast<std::size_t>((c - 1) * 20 + n - 1)];
            const std::string text =
                c == 1 ? kFirstChapter[n - 1]
                       : std::string(kSights[c - 2][(n - 1) / 2]) + " " + levels::QuestSentence(level);
            gui("Level_" + std::to_string(c) + "_" + std::to_string(n) + "_Description", text);
        }
    }
    for (int c = 1; c <= 8; ++c)
        gui("LevelSelectChapter" + std::to_string(c), kChapters[c - 1]);
    for (int n = 1; n <= 20; ++n)
        gui("LevelSelectLevel" + std::to_string(n), std::to_string(n));
    const std::array<const char*, 7> titles = {"Extra time",   "Lightning",    "Chained lightning", "Bomb",
                                               "Chained bomb", "Slot machine", "Lucky charm"};
    gui("LevelSelectBonusTitle", "Upgrade");
    for (int k = 0; k < 7; ++k)
        gui("LevelSelectBonusTitle" + std::to_string(k), titles[static_cast<std::size_t>(k)]);
    for (int k = 0; k < 7; ++k)
    {
        for (int level = 0; level < balance::kUpgradeLevels; ++level)
            gui("LevelSelectBonus" + std::to_string(k) + "_" + std::to_string(level), UpgradeText(k, level));
    }
    return texts;
}

} // namespace datagen
