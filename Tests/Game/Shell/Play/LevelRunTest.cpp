// The headless player plays the generated levels on the real rules: the first level of every
// chapter here, every level five times in the run of scripts/play.
#include "Game/Match3/Config/GameConfig.h"
#include "Tests/Game/Shell/Play/PlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

/// Levels in a chapter.
constexpr int kChapterLevels = 20;
/// Seeds a level is played with.
constexpr unsigned kSeeds = 5;

/// How one level went over its seeds.
struct LevelRow
{
    int level = 0;
    std::vector<int> stars; ///< per seed; -1 where the level did not reach its summary
    double moves = 0.0;     ///< paths dragged, the mean over the seeds
    double seconds = 0.0;   ///< game time to the summary, the mean over the seeds
    double spare = 0.0;     ///< moves or seconds left when the quests were done, the mean share
};

/// The share of row's plays that earned a star.
double WinRate(const LevelRow& row)
{
    const auto wins = std::count_if(row.stars.begin(), row.stars.end(), [](int stars) { return stars > 0; });
    return row.stars.empty() ? 0.0 : static_cast<double>(wins) / static_cast<double>(row.stars.size());
}

/// The median of values (the mean of the middle two for an even count).
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

class LevelRunTest : public test::PlayFixture
{
protected:
    /// Plays level with seeds 1..seeds, in a game started afresh: the memory a game holds grows
    /// with every level it plays.
    LevelRow Play(int level, unsigned seeds)
    {
        mPlayer.reset();
        RestartEngine();
        StartPlaying();
        LevelRow row{level, {}};
        for (unsigned seed = 1; seed <= seeds && !HasFatalFailure(); ++seed)
        {
            test::HeadlessPlayer::Seed(seed);
            const test::HeadlessPlayer::Outcome outcome = mPlayer->PlayLevel(level);
            row.stars.push_back(outcome.finished ? outcome.stars : -1);
            row.moves += outcome.moves / static_cast<double>(seeds);
            row.seconds += outcome.seconds / static_cast<double>(seeds);
            row.spare += outcome.spare / static_cast<double>(seeds);
        }
        return row;
    }
};

/// The first level of each chapter, as the suite plays it.
class ChapterOpeningTest : public LevelRunTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ChapterOpeningTest, IsPlayedToItsSummaryAndWon)
{
    StartPlaying();
    const int level = GetParam() * kChapterLevels;
    test::HeadlessPlayer::Seed(1);
    const test::HeadlessPlayer::Outcome outcome = mPlayer->PlayLevel(level);
    ASSERT_TRUE(outcome.finished) << "level index " << level;
    EXPECT_GT(outcome.stars, 0) << "level index " << level << " scored " << outcome.score << " in " << outcome.moves
                                << " moves";
    EXPECT_GT(outcome.moves, 2);
    EXPECT_FALSE(LogMentions(L"cannot"));
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterOpeningTest, ::testing::Range(0, 8));

/// Every level, five seeds each, with a table of the win rates and stars and each chapter's
/// median; every level is won at least once and no chapter's median win rate is above the
/// one before. Run by scripts/play (too long for the suite); OB_PLAY_LEVELS="first count" plays
/// a part.
TEST_F(LevelRunTest, DISABLED_EveryLevelIsWonAndTheChaptersGetHarder)
{
    StartPlaying();
    const int levelCount = static_cast<int>(GameConfig::Current()->GetLevels().size());
    int first = 0;
    int count = levelCount;
    if (const char* part = std::getenv("OB_PLAY_LEVELS"); part != nullptr)
    {
        ASSERT_EQ(std::sscanf(part, "%d %d", &first, &count), 2) << "OB_PLAY_LEVELS=\"first count\"";
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<LevelRow> rows;
    std::printf("level  won   moves  seconds  spare  stars by seed\n");
    for (int level = first; level < std::min(first + count, levelCount) && !HasFatalFailure(); ++level)
    {
        rows.push_back(Play(level, kSeeds));
        const LevelRow& row = rows.back();
        std::printf("%5d  %3.0f%%  %5.1f  %7.1f  %4.0f%% ", level + 1, 100.0 * WinRate(row), row.moves, row.seconds,
                    100.0 * row.spare);
        for (const int stars : row.stars)
            std::printf(" %s", stars < 0 ? "-" : std::to_string(stars).c_str());
        std::printf("\n");
        std::fflush(stdout);
        EXPECT_GT(WinRate(row), 0.0) << "level " << level + 1 << " is never won";
    }

    double before = 1.0;
    for (int chapter = first / kChapterLevels; chapter * kChapterLevels < first + count; ++chapter)
    {
        std::vector<double> rates;
        std::vector<double> spares;
        int plays = 0;
        int threeStars = 0;
        for (const LevelRow& row : rows)
        {
            if (row.level / kChapterLevels != chapter)
                continue;
            rates.push_back(WinRate(row));
            spares.push_back(row.spare);
            plays += static_cast<int>(row.stars.size());
            threeStars += static_cast<int>(std::count(row.stars.begin(), row.stars.end(), 3));
        }
        const double median = Median(rates);
        std::printf("chapter %d: median win rate %.0f%% over %zu levels, three stars in %.0f%% of plays, median "
                    "spare %.0f%%\n",
                    chapter + 1, 100.0 * median, rates.size(), plays > 0 ? 100.0 * threeStars / plays : 0.0,
                    100.0 * Median(spares));
        std::fflush(stdout);
        EXPECT_LE(median, before) << "chapter " << chapter + 1 << " is easier than the one before";
        before = median;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu levels, %u seeds each, in %.0f s\n", rows.size(), kSeeds, seconds);
}

} // namespace
