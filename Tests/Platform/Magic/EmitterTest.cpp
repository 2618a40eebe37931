#include "Platform/Magic/Magic.h"

#include "Tests/Platform/Magic/MagicFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace
{

using namespace magic;
using namespace magic::fixtures;

std::size_t Count(MagicEmitter emitter)
{
    return Quads(emitter).size();
}

/// Advances the emitter by each step; false when any update reported the emitter finished.
bool Advance(MagicEmitter emitter, const std::vector<double>& steps)
{
    bool playing = true;
    for (double step : steps)
        playing = Magic_Update(emitter, step) && playing;
    return playing;
}

/// count frames of the given length, then the rest.
std::vector<double> Frames(double frame, int count, double rest)
{
    std::vector<double> steps(static_cast<std::size_t>(count), frame);
    steps.push_back(rest);
    return steps;
}

TEST(EmitterTest, BirthsFollowTheRateWhateverTheSteps)
{
    struct Case
    {
        const char* name;
        float rate;
        float life;
        int loopMode;
        float duration;
        float interval1;
        std::vector<double> steps;
        std::size_t alive;
    };
    const Case cases[] = {
        {"ten a second for a second", 10.0f, 60000.0f, MAGIC_LOOP_REPEAT, 100000.0f, 0.0f, {1000.0}, 10},
        {"the same second in frames", 10.0f, 60000.0f, MAGIC_LOOP_REPEAT, 100000.0f, 0.0f, Frames(16.0, 62, 8.0), 10},
        {"only the young are alive", 10.0f, 250.0f, MAGIC_LOOP_REPEAT, 100000.0f, 0.0f, Frames(10.0, 100, 0.0), 3},
        {"once stops at the end of its timeline", 10.0f, 60000.0f, MAGIC_LOOP_ONCE, 500.0f, 0.0f, {1000.0}, 5},
        {"moving to interval 1 runs up to it", 10.0f, 60000.0f, MAGIC_LOOP_REPEAT, 1000.0f, 300.0f, {}, 3},
        {"an hour in one step", 100.0f, 1000.0f, MAGIC_LOOP_REPEAT, 1000.0f, 0.0f, {3600000.0}, 100},
        {"no rate, no particles", 0.0f, 1000.0f, MAGIC_LOOP_REPEAT, 1000.0f, 0.0f, {1000.0}, 0},
    };
    for (const Case& c : cases)
    {
        EmitterDesc desc = MakeEmitter({Type(c.rate, c.life)});
        desc.duration = c.duration;
        desc.interval1 = c.interval1;
        const MagicEmitter emitter = Start(desc, c.loopMode);
        EXPECT_TRUE(Advance(emitter, c.steps)) << c.name;
        EXPECT_EQ(c.alive, Count(emitter)) << c.name;
    }
}

TEST(EmitterTest, ParticlesMoveByTheClosedForm)
{
    // One particle a second from (100, 50): the first is born after 1 s and is 2 s old after 3 s.
    struct Case
    {
        const char* name;
        float speed;
        float direction;
        float gravityX;
        float gravityY;
        std::vector<double> steps;
        float x;
        float y;
    };
    const Case cases[] = {
        {"right", 10.0f, 0.0f, 0.0f, 0.0f, {3000.0}, 120.0f, 50.0f},
        {"90 degrees is down", 10.0f, 90.0f, 0.0f, 0.0f, {3000.0}, 100.0f, 70.0f},
        {"falling from rest", 0.0f, 0.0f, 0.0f, 9.8f, {3000.0}, 100.0f, 69.6f},
        {"thrown up, falling back", 30.0f, 270.0f, 0.0f, 20.0f, {3000.0}, 100.0f, 30.0f},
        {"thrown up, in frames", 30.0f, -90.0f, 0.0f, 20.0f, Frames(16.0, 187, 8.0), 100.0f, 30.0f},
        {"left against a side wind", 5.0f, 180.0f, 3.0f, 0.0f, {3000.0}, 96.0f, 50.0f},
    };
    for (const Case& c : cases)
    {
        ParticleTypeDesc type = Type(1.0f, 60000.0f);
        type.speed = c.speed;
        type.direction = c.direction;
        type.gravityX = c.gravityX;
        type.gravityY = c.gravityY;
        const MagicEmitter emitter = Load(MakeEmitter({type}));
        const MagicPoint start{100.0f, 50.0f};
        Magic_SetEmitterPosition(emitter, &start);
        Magic_SetLoopMode(emitter, MAGIC_LOOP_REPEAT);
        Magic_EmitterToInterval1(emitter, 1.0f, 0);
        Advance(emitter, c.steps);
        const std::vector<MagicParticleQuad> quads = Quads(emitter);
        ASSERT_LE(1u, quads.size()) << c.name;
        EXPECT_NEAR(c.x, Centre(quads[0]).x, 1e-3) << c.name;
        EXPECT_NEAR(c.y, Centre(quads[0]).y, 1e-3) << c.name;
    }
}

TEST(EmitterTest, SizeAndColourFollowTheirKeysOverLife)
{
    const std::vector<SizeKey> sizes = {{0.0f, 10.0f}, {0.5f, 30.0f}, {1.0f, 0.0f}};
    const std::vector<ColorKey> colors = {{0.0f, 0xFF0000FFu}, {0.5f, 0x8000FF00u}, {1.0f, 0x00FF0000u}};
    const std::vector<SizeKey> inner = {{0.2f, 8.0f}, {0.8f, 16.0f}};
    const std::vector<ColorKey> step = {{0.0f, 0xFF000000u}, {0.5f, 0xFF000000u}, {0.5f, 0x00FFFFFFu}};
    struct Case
    {
        const std::vector<SizeKey>* sizes;
        const std::vector<ColorKey>* colors;
        double age; // of a 1000 ms life
        float size;
        std::uint32_t color;
    };
    const Case cases[] = {
        {&sizes, &colors, 0.0, 10.0f, 0xFF0000FFu},
        {&sizes, &colors, 250.0, 20.0f, 0xC0008080u}, // halves round up: 191.5 -> 192, 127.5 -> 128
        {&sizes, &colors, 500.0, 30.0f, 0x8000FF00u},
        {&sizes, &colors, 750.0, 15.0f, 0x40808000u},
        {&inner, &step, 100.0, 8.0f, 0xFF000000u},  // before the first key
        {&inner, &step, 500.0, 12.0f, 0xFF000000u}, // two keys at one position: the first up to it
        {&inner, &step, 600.0, 13.333333f, 0x00FFFFFFu},
        {&inner, &step, 900.0, 16.0f, 0x00FFFFFFu}, // after the last key
    };
    for (const Case& c : cases)
    {
        ParticleTypeDesc type = Type(1.0f, 1000.0f);
        type.sizes = *c.sizes;
        type.colors = *c.colors;
        const MagicEmitter emitter = Start(MakeEmitter({type}));
        Advance(emitter, {1000.0 + c.age});
        const std::vector<MagicParticleQuad> quads = Quads(emitter);
        ASSERT_EQ(1u, quads.size()) << "age " << c.age;
        EXPECT_NEAR(c.size, quads[0].corners[1].x - quads[0].corners[0].x, 1e-3) << "age " << c.age;
        EXPECT_EQ(c.color, quads[0].color) << std::hex << "age " << std::dec << c.age;
    }
}

TEST(EmitterTest, OneShotFinishesWhenItsLastParticleDies)
{
    EmitterDesc desc = MakeEmitter({Type(10.0f, 1000.0f)});
    desc.duration = 100.0f; // one birth, at 100 ms; it dies at 1100 ms
    const MagicEmitter emitter = Start(desc, MAGIC_LOOP_ONCE);
    EXPECT_TRUE(Magic_Update(emitter, 1099.0));
    EXPECT_EQ(1u, Count(emitter));
    EXPECT_FALSE(Magic_Update(emitter, 1.0));
    EXPECT_FALSE(Magic_InInterval(emitter));
    EXPECT_EQ(0u, Count(emitter));
    EXPECT_FALSE(Magic_Update(emitter, 1000.0));
}

TEST(EmitterTest, LoopModesDecideWhenEmissionEnds)
{
    // A 500 ms timeline, a birth every 100 ms living 200 ms, switched to once after 5050 ms:
    // repeating, the timeline is at 50 ms and emits to its end (last birth 5500, gone at 5700);
    // running on, it is past its end and emits no more (last birth 5000, gone at 5200).
    struct Case
    {
        int mode;
        double lastAlive; // ms after the switch
    };
    for (const Case& c : {Case{MAGIC_LOOP_REPEAT, 649.0}, Case{MAGIC_LOOP_FOREVER, 149.0}})
    {
        EmitterDesc desc = MakeEmitter({Type(10.0f, 200.0f)});
        desc.duration = 500.0f;
        const MagicEmitter emitter = Start(desc, c.mode);
        EXPECT_TRUE(Advance(emitter, Frames(50.0, 101, 0.0))) << c.mode;
        EXPECT_EQ(2u, Count(emitter)) << c.mode;
        Magic_SetLoopMode(emitter, MAGIC_LOOP_ONCE);
        EXPECT_TRUE(Magic_Update(emitter, c.lastAlive)) << c.mode;
        EXPECT_EQ(1u, Count(emitter)) << c.mode;
        EXPECT_FALSE(Magic_Update(emitter, 1.0)) << c.mode;
    }
}

TEST(EmitterTest, InterruptStopsBirthsUntilItIsLifted)
{
    const MagicEmitter emitter = Start(MakeEmitter({Type(10.0f, 200.0f)}));
    Advance(emitter, {1000.0}); // births at 900 and 1000 alive
    Magic_SetInterrupt(emitter, true);
    EXPECT_TRUE(Magic_IsInterrupt(emitter));
    EXPECT_TRUE(Magic_Update(emitter, 100.0));
    EXPECT_EQ(1u, Count(emitter));
    Magic_SetInterrupt(emitter, false);
    EXPECT_TRUE(Magic_Update(emitter, 300.0)); // births resume 100 ms of emitting later: 1200, 1300, 1400
    EXPECT_EQ(2u, Count(emitter));

    Magic_SetInterrupt(emitter, true);
    EXPECT_TRUE(Magic_Update(emitter, 199.0));
    EXPECT_FALSE(Magic_Update(emitter, 1.0));
    EXPECT_FALSE(Magic_InInterval(emitter));

    // Restarted while interrupted it emits nothing and finishes at once; lifted, it plays again.
    Magic_EmitterToInterval1(emitter, 1.0f, 0);
    EXPECT_TRUE(Magic_InInterval(emitter));
    EXPECT_FALSE(Magic_Update(emitter, 0.0));
    Magic_SetInterrupt(emitter, false);
    Magic_EmitterToInterval1(emitter, 1.0f, 0);
    EXPECT_TRUE(Magic_Update(emitter, 1000.0));
    EXPECT_EQ(2u, Count(emitter));
}

TEST(EmitterTest, StopClearsTheParticlesAndLeavesTheInterval)
{
    const MagicEmitter emitter = Start(MakeEmitter({Type(10.0f, 60000.0f)}));
    Advance(emitter, {1000.0});
    EXPECT_EQ(MAGIC_OK, Magic_Stop(emitter));
    EXPECT_FALSE(Magic_InInterval(emitter));
    EXPECT_EQ(0u, Count(emitter));
    EXPECT_FALSE(Magic_Update(emitter, 1000.0));
    EXPECT_EQ(0u, Count(emitter));
}

TEST(EmitterTest, DuplicatesAreIndependent)
{
    const MagicEmitter original = Load(MakeEmitter({Type(10.0f, 60000.0f)}));
    const MagicEmitter first = Magic_DuplicateEmitter(original);
    const MagicEmitter second = Magic_DuplicateEmitter(original);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    Magic_SetLoopMode(first, MAGIC_LOOP_REPEAT);
    Magic_EmitterToInterval1(first, 1.0f, 0);
    Advance(first, {1000.0});
    EXPECT_EQ(10u, Count(first));
    EXPECT_FALSE(Magic_InInterval(second));
    EXPECT_FALSE(Magic_InInterval(original));

    // A copy of a playing emitter starts with its particles, then goes its own way.
    const MagicEmitter copy = Magic_DuplicateEmitter(first);
    const std::vector<MagicParticleQuad> before = Quads(first);
    ASSERT_EQ(before.size(), Quads(copy).size());
    EXPECT_EQ(Centre(before[3]).x, Centre(Quads(copy)[3]).x);
    const MagicPoint moved{50.0f, 0.0f};
    Magic_SetEmitterPosition(copy, &moved);
    Advance(first, {500.0});
    EXPECT_EQ(15u, Count(first));
    EXPECT_EQ(10u, Count(copy));
    EXPECT_EQ(Centre(before[3]).x + 50.0f, Centre(Quads(copy)[3]).x);
    EXPECT_EQ(Centre(before[3]).x, Centre(Quads(first)[3]).x);

    EXPECT_EQ(MAGIC_OK, Magic_UnloadEmitter(first));
    EXPECT_FALSE(Magic_Update(first, 16.0));
    EXPECT_NE(std::string::npos, magic::test::LastError().find("unknown emitter handle"));
    EXPECT_EQ(MAGIC_FAILED, Magic_UnloadEmitter(first));
    EXPECT_TRUE(Magic_Update(copy, 16.0));
}

TEST(EmitterTest, PositionModeDecidesWhetherParticlesFollowTheEmitter)
{
    struct Case
    {
        int mode;
        float oldX; // the first particle's x after the emitter moved from 0 to 100
    };
    for (const Case& c : {Case{MAGIC_POSITION_MOVE_PARTICLES, 100.0f}, Case{MAGIC_POSITION_KEEP_PARTICLES, 0.0f}})
    {
        const MagicEmitter emitter = Start(MakeEmitter({Type(1.0f, 60000.0f)}));
        Advance(emitter, {1000.0});
        EXPECT_EQ(MAGIC_OK, Magic_SetEmitterPositionMode(emitter, c.mode));
        const MagicPoint to{100.0f, 20.0f};
        Magic_SetEmitterPosition(emitter, &to);
        MagicPoint at;
        Magic_GetEmitterPosition(emitter, &at);
        EXPECT_EQ(100.0f, at.x);
        EXPECT_EQ(20.0f, at.y);
        Advance(emitter, {1000.0});
        const std::vector<MagicParticleQuad> quads = Quads(emitter);
        ASSERT_EQ(2u, quads.size());
        EXPECT_FLOAT_EQ(c.oldX, Centre(quads[0]).x) << c.mode;
        EXPECT_FLOAT_EQ(100.0f, Centre(quads[1]).x) << c.mode;
        EXPECT_FLOAT_EQ(20.0f, Centre(quads[1]).y) << c.mode;
    }
}

TEST(EmitterTest, RandomDrawsStayInTheirSpreadAndRepeatBySeed)
{
    ParticleTypeDesc type = Type(50.0f, 60000.0f);
    type.speed = 100.0f;
    type.directionSpread = 30.0f;
    const EmitterDesc desc = MakeEmitter({type});
    const auto directions = [](MagicEmitter emitter)
    {
        std::vector<double> degrees;
        for (const MagicParticleQuad& quad : Quads(emitter))
            degrees.push_back(std::atan2(Centre(quad).y, Centre(quad).x) * 180.0 / std::numbers::pi);
        return degrees;
    };
    const auto play = [&](MagicEmitter emitter)
    {
        Magic_EmitterToInterval1(emitter, 1.0f, 0);
        Advance(emitter, {1000.0});
        return directions(emitter);
    };
    const MagicEmitter emitter = Start(desc);
    const std::vector<double> first = play(emitter);
    ASSERT_EQ(50u, first.size());
    const auto [low, high] = std::minmax_element(first.begin(), first.end());
    EXPECT_GE(*low, -30.0);
    EXPECT_LE(*high, 30.0);
    EXPECT_GT(*high - *low, 30.0); // spread over the range, not one value

    EXPECT_EQ(first, play(emitter));     // random mode repeat: the same draws again
    EXPECT_EQ(first, play(Start(desc))); // the same seed, another emitter
    EmitterDesc reseeded = desc;
    reseeded.seed = 8;
    EXPECT_NE(first, play(Start(reseeded)));
    Magic_SetRandomMode(emitter, MAGIC_RANDOM_FRESH);
    const std::vector<double> fresh = play(emitter);
    EXPECT_NE(first, fresh);
    EXPECT_NE(fresh, play(emitter));
}

TEST(EmitterTest, InterpolationModeAndStepComeFromTheFile)
{
    EmitterDesc desc = MakeEmitter({Type(1.0f, 100.0f)});
    desc.interpolation = false;
    desc.step = 20.0f;
    const MagicEmitter emitter = Load(desc);
    EXPECT_FALSE(Magic_IsInterpolationMode(emitter));
    EXPECT_EQ(20.0, Magic_GetUpdateTime(emitter));
    Magic_SetInterpolationMode(emitter, true);
    EXPECT_TRUE(Magic_IsInterpolationMode(emitter));
    EXPECT_TRUE(Magic_IsInterpolationMode(Load(MakeEmitter({Type(1.0f, 100.0f)}))));
}

TEST(EmitterTest, UnknownHandlesAndBadArgumentsFailSoftly)
{
    const MagicEmitter emitter = Start(MakeEmitter({Type(10.0f, 60000.0f)}));
    Advance(emitter, {500.0});
    const MagicEmitter unknown = 1 << 30;
    MagicPoint point;
    struct Case
    {
        const char* name;
        std::function<bool()> fails;
        const char* reason;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"duplicate", [&] { return Magic_DuplicateEmitter(unknown) == 0; }, "unknown emitter handle"},
        {"unload", [&] { return Magic_UnloadEmitter(unknown) == MAGIC_FAILED; }, "unknown emitter handle"},
        {"update", [&] { return !Magic_Update(unknown, 16.0); }, "unknown emitter handle"},
        {"step", [&] { return Magic_GetUpdateTime(unknown) == 0.0; }, "unknown emitter handle"},
        {"interval", [&] { return !Magic_InInterval(unknown); }, "unknown emitter handle"},
        {"to interval 1", [&] { return Magic_EmitterToInterval1(unknown, 1.0f, 0) == MAGIC_FAILED; }, "unknown"},
        {"position", [&] { return Magic_GetEmitterPosition(unknown, &point) == MAGIC_FAILED; }, "unknown"},
        {"loop mode 3", [&] { return Magic_SetLoopMode(emitter, 3) == MAGIC_FAILED; }, "mode 3 is not 0, 1 or 2"},
        {"position mode 2", [&] { return Magic_SetEmitterPositionMode(emitter, 2) == MAGIC_FAILED; },
         "mode 2 is not 0 or 1"},
        {"random mode -1", [&] { return Magic_SetRandomMode(emitter, -1) == MAGIC_FAILED; }, "mode -1 is not 0 or 1"},
        {"no speed", [&] { return Magic_EmitterToInterval1(emitter, 0.0f, 0) == MAGIC_FAILED; }, "speed factor"},
        {"no position", [&] { return Magic_SetEmitterPosition(emitter, nullptr) == MAGIC_FAILED; }, "no position"},
        {"negative time", [&] { return Magic_Update(emitter, -1.0); }, "nothing advanced"},
        {"no time", [&] { return Magic_Update(emitter, nan); }, "nothing advanced"},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(c.fails()) << c.name;
        EXPECT_NE(std::string::npos, magic::test::LastError().find(c.reason))
            << c.name << ": " << magic::test::LastError();
    }
    EXPECT_EQ(5u, Count(emitter)); // the bad calls changed nothing
}

} // namespace
