// Levels played one after another in one game hold no more than the first round of them did:
// what a level loads goes with it, and the caches keep one copy of a thing however often it is
// asked for.
#include "Core/Animation/AnimData.h"
#include "Core/Animation/MeshLibrary.h"
#include "Core/Render/BMFont.h"
#include "Core/Render/ResourceTexture.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Sound/ResourceSound.h"
#include "Game/Shell/App/Game.h"
#include "Tests/Game/Shell/Play/PlayFixture.h"
#include "Tests/Support/RecordingRender.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>

namespace
{

/// Levels of a round: the first three, each of its own chapter's look.
constexpr int kRoundLevels = 3;
constexpr int kRounds = 2;

/// How many of each kind of thing the game holds, by kind.
using LiveCounts = std::map<std::string, std::size_t>;

class LevelMemoryTest : public test::PlayFixture
{
protected:
    LiveCounts Count() const
    {
        resource::ResourceManager& resources = *resource::ResourceManager::Instance();
        const auto& render = dynamic_cast<const test::RecordingRender&>(*mGame->GetRender());
        return {
            {"render textures", render.GetTextures().size()},
            {"render buffers", render.GetBuffers().size()},
            {"texture resources", resources.GetResourceMap<resource::ResourceTexture>().size()},
            {"sound resources", resources.GetResourceMap<resource::ResourceSound>().size()},
            {"scene resources", resources.GetResourceMap<animation::AnimData>().size()},
            {"mesh libraries", resources.GetResourceMap<lightwave::MeshLibrary>().size()},
            {"fonts", resources.GetResourceMap<render::BMFont>().size()},
            {"frames shown", Frames().GetStack().size()},
        };
    }

    /// Plays the round's levels to their summaries and back to the main menu.
    void PlayRound()
    {
        for (int level = 0; level < kRoundLevels; ++level)
        {
            test::HeadlessPlayer::Seed(1);
            ASSERT_TRUE(mPlayer->PlayLevel(level).finished) << "level index " << level;
        }
    }
};

TEST_F(LevelMemoryTest, LevelsPlayedAgainInOneGameHoldNoMoreThanTheFirstTime)
{
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    ASSERT_NO_FATAL_FAILURE(PlayRound());
    const LiveCounts first = Count();
    for (int round = 1; round < kRounds; ++round)
        ASSERT_NO_FATAL_FAILURE(PlayRound());
    EXPECT_EQ(Count(), first);
}

} // namespace
