#include "Game/Shell/Kit/BrannicSlider.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Widget/SliderListener.h"
#include "Game/Shell/Kit/SliderLayer.h"
#include "Tests/Game/Shell/Support/KitFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{

/// Notes every value it hears: "changing <v>" while moving, "changed <v>" when taken.
class ValueJournal : public widget::SliderListener
{
public:
    OBResultEnum OnValueChanged(widget::Slider* /*slider*/, float value) override
    {
        changed.push_back(value);
        return OB_OK;
    }
    OBResultEnum OnValueChanging(widget::Slider* /*slider*/, float value) override
    {
        changing.push_back(value);
        return OB_OK;
    }
    std::vector<float> changed;
    std::vector<float> changing;
};

// The kit's slider: bar 200 × 20 at (100, 200), knob 20 × 30 at (100, 195), a hollow frame
// around the bar and the back beneath. The control stands at (200, 210); in its coordinates the
// knob's pivot runs from -90 (value 0, screen x 110) to 88 (value 1, screen x 288), and the
// knob's picture spans the pivot's x - 8 to x + 11.
constexpr float kMinX = -90.0f;
constexpr float kMaxX = 88.0f;

/// The value of the knob's pivot at control x.
float ValueOf(float x)
{
    return (x - kMinX) / (kMaxX - kMinX);
}

class BrannicSliderTest : public test::KitFixture
{
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        if (HasFatalFailure())
            return;
        mSlider.emplace();
        ASSERT_EQ(mSlider->Build(Layout(), L"slider/sound_bar", L"slider/sound_begunok", L"slider/sound_frame"), OB_OK);
        ASSERT_EQ(mSlider->InsertImageLayer(L"slider/sound_back", gui::GameControlHelper::MODE_TRAP, nullptr, nullptr),
                  OB_OK);
        Attach(&*mSlider);
        mSlider->SetValue(0.5f, true); // the pivot at -1, screen x 199
        mSlider->SetSliderListener(&mJournal);
    }
    void TearDown() override
    {
        // Its pictures go while the engine's services still exist.
        mSlider.reset();
        KitFixture::TearDown();
    }

    /// Runs script lines: mouse events, or "wait <seconds>" in frames of 1/100 s.
    void Run(const std::vector<std::string>& script)
    {
        for (const std::string& line : script)
        {
            if (line.rfind("wait ", 0) != 0)
            {
                Mouse(line);
                continue;
            }
            float seconds = 0.0f;
            std::istringstream(line.substr(5)) >> seconds;
            Wait(seconds);
        }
    }

    std::optional<BrannicSlider> mSlider;
    ValueJournal mJournal;
};

TEST_F(BrannicSliderTest, TheKnobsPlaceMapsOntoTheRangeAndItsEndsGiveExactlyMinAndMax)
{
    EXPECT_EQ(mSlider->GetKnobMinX(), kMinX);
    EXPECT_EQ(mSlider->GetKnobMaxX(), kMaxX);
    const struct
    {
        float x, value;
    } places[] = {{kMinX, 0.0f}, {kMaxX, 1.0f}, {-1.0f, 0.5f}, {-45.5f, 0.25f}};
    for (const auto& place : places)
    {
        SCOPED_TRACE(place.x);
        EXPECT_EQ(mSlider->ValueAt(place.x), place.value);
        mSlider->SetValue(place.value, true);
        EXPECT_EQ(mSlider->GetKnobX(), place.x);
        EXPECT_EQ(mSlider->GetBar()->GetSourceWidth(), place.x + 100.0f) << "the bar fills up to the knob";
    }
    EXPECT_EQ(mSlider->ClampKnobX(-500.0f), kMinX);
    EXPECT_EQ(mSlider->ClampKnobX(500.0f), kMaxX);
    mSlider->SetRange(0.5f, 0.5f);
    mSlider->SetValue(0.5f, true);
    EXPECT_EQ(mSlider->GetKnobX(), kMinX) << "an empty range puts the knob at its left end";
}

TEST_F(BrannicSliderTest, TheKnobIsDraggedByWhereItWasGrabbedAndStopsAtTheEnds)
{
    Run({"down 205 210"}); // 6 pixels right of the pivot
    Step(0.1f);
    EXPECT_NEAR(mSlider->GetKnob()->GetScale().x, 0.95f, 1e-5f) << "a held knob shrinks";
    Run({"drag 255 210"});
    EXPECT_EQ(mSlider->GetKnobX(), 49.0f);
    Run({"drag 900 210", "drag -300 210", "up -300 210"});
    EXPECT_EQ(mJournal.changing, (std::vector<float>{ValueOf(49.0f), 1.0f, 0.0f}));
    EXPECT_EQ(mJournal.changed, (std::vector<float>{0.0f}));
    EXPECT_EQ(mSlider->GetValue(), 0.0f);
    EXPECT_EQ(TakeSounds(), (std::vector<std::wstring>{L"button_click"}));
    Step(0.1f);
    EXPECT_NEAR(mSlider->GetKnob()->GetScale().x, 1.0f, 1e-5f);
}

TEST_F(BrannicSliderTest, ABarPressGlidesTheKnobThereAndTheValueIsTakenOnceWithOneClick)
{
    // The pivot starts at -1; a press at screen x 150 (control -50) glides 49 pixels in 0.245 s.
    const struct
    {
        const char* name;
        std::vector<std::string> script;
        float value;
    } cases[] = {
        {"released at once: taken at the glide's end", {"down 150 210", "up 150 210", "wait 0.3"}, ValueOf(-50.0f)},
        {"held past the glide's end: taken at the release",
         {"down 150 210", "wait 0.3", "up 150 210"},
         ValueOf(-50.0f)},
        {"dragged while gliding: the glide runs to the pointer",
         {"down 150 210", "drag 130 210", "wait 0.3", "drag 120 210", "up 120 210"},
         ValueOf(-80.0f)},
        {"dragged, then released while gliding",
         {"down 150 210", "drag 130 210", "up 130 210", "wait 0.3"},
         ValueOf(-70.0f)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        mSlider->SetValue(0.5f, true);
        mJournal.changed.clear();
        mJournal.changing.clear();
        TakeSounds();
        Run(c.script);
        EXPECT_FALSE(mSlider->IsGliding());
        EXPECT_EQ(mJournal.changed, (std::vector<float>{c.value}));
        EXPECT_EQ(TakeSounds(), (std::vector<std::wstring>{L"button_click"}));
        EXPECT_FALSE(mJournal.changing.empty()) << "the value moves along";
    }
}

TEST_F(BrannicSliderTest, TheGlideMovesAt200PixelsASecondEased)
{
    Run({"down 150 210", "up 150 210"});
    EXPECT_NEAR(0.245f * BrannicSlider::kGlideSpeed, 49.0f, 1e-3f);
    Step(0.1225f);
    EXPECT_NEAR(mSlider->GetKnobX(), -25.5f, 1e-3f) << "half the time, half the way";
    Step(0.1225f);
    EXPECT_EQ(mSlider->GetKnobX(), -50.0f);
}

TEST_F(BrannicSliderTest, PressesOnTheFrameOrTheBackMoveNothing)
{
    for (const char* place : {"96 210", "92 192"})
    {
        SCOPED_TRACE(place);
        Run({std::string("down ") + place, std::string("up ") + place, "wait 0.5"});
        EXPECT_EQ(mSlider->GetValue(), 0.5f);
        EXPECT_TRUE(mJournal.changing.empty());
        EXPECT_TRUE(mJournal.changed.empty());
        EXPECT_TRUE(mManager.GetCapture().IsEmpty());
    }
}

TEST_F(BrannicSliderTest, AKnobWithNoRoomKeepsTheValue)
{
    BrannicSlider narrow;
    ASSERT_EQ(narrow.Build(Layout(), L"narrow/n_bar", L"narrow/n_begunok", L"narrow/n_frame"), OB_OK);
    EXPECT_TRUE(LogMentions(L"not wider than its knob"));
    Attach(&narrow);
    narrow.SetValue(0.3f, true);
    EXPECT_EQ(narrow.GetKnobX(), narrow.GetKnobMinX());
    EXPECT_EQ(narrow.GetKnobMaxX(), narrow.GetKnobMinX());
    // The knob's picture covers screen x 100 to 119 of the bar at y 300 to 319.
    Run({"down 110 310", "drag 300 310", "up 300 310", "down 120 305", "up 120 305", "wait 0.5"});
    EXPECT_EQ(narrow.GetValue(), 0.3f);
    EXPECT_FALSE(std::isnan(narrow.GetKnobX()));
}

TEST_F(BrannicSliderTest, TheEffectRunsWhileTheSliderIsHoveredHeldOrGliding)
{
    render::ParticleEmitter* effect = mSlider->GetEffect()->GetEmitter();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetPosition().x, -1.0f) << "it follows the knob";
    Run({"move 150 210", "wait 0.01"});
    EXPECT_EQ(effect->GetState(), render::ParticleEmitter::STATE_PLAYING);
    Run({"move 600 600", "wait 0.01"});
    EXPECT_EQ(effect->GetState(), render::ParticleEmitter::STATE_INTERRUPTED);
}

class BrannicSliderWithoutEffectsTest : public test::KitFixture
{
protected:
    BrannicSliderWithoutEffectsTest() { mWithoutEffects = true; }
};

TEST_F(BrannicSliderWithoutEffectsTest, AMissingEffectIsNoEffect)
{
    BrannicSlider slider;
    ASSERT_EQ(slider.Build(Layout(), L"slider/sound_bar", L"slider/sound_begunok", L"slider/sound_frame"), OB_OK);
    EXPECT_TRUE(LogMentions(L"'scroll'"));
    EXPECT_EQ(slider.GetEffect()->GetEmitter(), nullptr);
    Attach(&slider);
    Mouse("down 150 210"); // from the maximum: 138 pixels, 0.69 s
    Wait(0.8f);
    Mouse("up 150 210");
    EXPECT_EQ(slider.GetKnobX(), -50.0f);
}

} // namespace
