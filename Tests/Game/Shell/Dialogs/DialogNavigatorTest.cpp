#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/GameApplication.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Match3/Panels/LevelResult.h"
#include "Game/Shell/Dialogs/BrannicDialog.h"
#include "Game/Shell/Dialogs/FadeFrame.h"
#include "Game/Shell/Dialogs/MainMenuButtons.h"
#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"
#include "Tests/Game/Shell/Support/ShellFixture.h"
#include "Tests/Game/Support/GeneratedData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

/// The names of the probe dialogs deleted so far, in order.
std::vector<std::string> gDeleted;

/// A dialog of no layout over the middle of the screen; the one called "Broken" fails its build.
/// Its name goes into gDeleted when it is deleted.
class ProbeDialog : public BrannicDialog
{
public:
    explicit ProbeDialog(const std::string& name) { SetName(name); }
    ~ProbeDialog() override { gDeleted.push_back(GetName()); }
    OBResultEnum Build() override
    {
        if (GetName() == "Broken")
            return OB_FAIL;
        SetHitRect(312.0f, 234.0f, 400.0f, 300.0f);
        return OB_OK;
    }
};

/// The main menu's buttons as the navigator sets them.
class MenuProbe : public MainMenuButtons
{
public:
    void SetButtonsVisible(bool visible) override { shown = visible; }
    bool shown = true;
};

/// One step of a navigator script and what it leaves.
struct Step
{
    const char* action; ///< "open X", "replace X Y" (Y takes X's place), "end X", "wait <seconds>"
    bool ok;            ///< the action's result is OB_OK
    int count;          ///< the open count
    const char* dim;    ///< "none", "on" or "off"
    bool buttons;       ///< the main menu's buttons are shown
    const char* stack;  ///< the dialogs on the frame manager's stack, bottom first
};

/// The navigator with a main menu; the probe dialogs "A" to "D" (and "Broken") show in 1 s and
/// hide in 0.5 s, the others at once.
class DialogNavigatorTest : public test::ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        UseSlideEffects({"A", "B", "C", "D", "Broken"});
        mNavigator->SetMenu(&mMenu);
        gDeleted.clear();
    }

    /// Ends the dialog on top and lets it go, until none is left; then the dim goes.
    void EndAll()
    {
        while (!Stack().empty())
        {
            Find(Stack().substr(Stack().rfind(' ') + 1))->EndDialog(true);
            Wait(0.6f);
        }
        Wait(1.0f);
    }

    /// Runs step's action, then one frame, so that deferred shows and removals apply.
    void Act(const Step& step)
    {
        std::istringstream words(step.action);
        std::string verb;
        std::string first;
        std::string second;
        words >> verb >> first >> second;
        OBResultEnum result = OB_OK;
        if (verb == "open")
            result = mNavigator->Show(std::make_unique<ProbeDialog>(first), nullptr);
        else if (verb == "replace")
            result = mNavigator->Show(std::make_unique<ProbeDialog>(second), Find(first));
        else if (verb == "end")
            result = Find(first)->EndDialog(true);
        else if (verb == "wait")
            Wait(std::stof(first));
        EXPECT_EQ(result == OB_OK, step.ok);
        Frame(0.0f);
    }

    /// The dialog called name on the stack; the test fails without one.
    BrannicDialog* Find(const std::string& name)
    {
        for (const widget::FrameEntry& entry : Frames().GetStack())
        {
            auto* dialog = dynamic_cast<BrannicDialog*>(entry.frame);
            if (dialog != nullptr && dialog->GetName() == name)
                return dialog;
        }
        ADD_FAILURE() << "no dialog " << name;
        return nullptr;
    }

    /// The names of the dialogs on the stack, bottom first.
    std::string Stack() const
    {
        std::string names;
        for (const widget::FrameEntry& entry : Frames().GetStack())
        {
            if (auto* dialog = dynamic_cast<BrannicDialog*>(entry.frame))
                names += (names.empty() ? "" : " ") + dialog->GetName();
        }
        return names;
    }

    /// The dim's state: "none", "on" or "off".
    std::string Dim() const
    {
        const FadeFrame* fade = mNavigator->GetFade();
        return fade == nullptr ? "none" : fade->IsOn() ? "on" : "off";
    }

    /// Runs steps, checking what each leaves.
    void Run(const std::vector<Step>& steps)
    {
        for (const Step& step : steps)
        {
            SCOPED_TRACE(step.action);
            Act(step);
            EXPECT_EQ(mNavigator->GetOpenCount(), step.count);
            EXPECT_EQ(Dim(), step.dim);
            EXPECT_EQ(mMenu.shown, step.buttons);
            EXPECT_EQ(Stack(), step.stack);
        }
    }

    MenuProbe mMenu;
};

TEST_F(DialogNavigatorTest, TheCountTheDimAndTheMenuButtonsFollowTheDialogs)
{
    const struct
    {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"one dialog opens and ends; the dim goes 0.8 s after its end",
         {{"open A", true, 1, "on", false, "A"},
          {"wait 1", true, 1, "on", false, "A"},
          {"end A", true, 0, "off", true, "A"},
          {"wait 0.55", true, 0, "off", true, ""},
          {"wait 0.35", true, 0, "none", true, ""}}},
        {"two open: the dim stays until both have ended",
         {{"open A", true, 1, "on", false, "A"},
          {"open B", true, 2, "on", false, "A B"},
          {"wait 1", true, 2, "on", false, "A B"},
          {"end B", true, 1, "on", false, "A B"},
          {"wait 0.6", true, 1, "on", false, "A"},
          {"end A", true, 0, "off", true, "A"}}},
        {"a chain of replacements keeps the count at 1",
         {{"open A", true, 1, "on", false, "A"},
          {"wait 1", true, 1, "on", false, "A"},
          {"replace A B", true, 1, "on", false, "A"},
          {"wait 0.6", true, 1, "on", false, "B"},
          {"wait 1", true, 1, "on", false, "B"},
          {"replace B C", true, 1, "on", false, "B"},
          {"wait 0.6", true, 1, "on", false, "C"},
          {"replace C D", true, 1, "on", false, "C"},
          {"wait 1.6", true, 1, "on", false, "D"},
          {"end D", true, 0, "off", true, "D"}}},
        {"a replacement without effects: the old dialog closes within its end",
         {{"open E", true, 1, "on", false, "E"},
          {"wait 1", true, 1, "on", false, "E"},
          {"replace E G", true, 1, "on", false, "G"},
          {"end G", true, 0, "off", true, ""}}},
        {"a dialog that fails to build is rolled back",
         {{"open Broken", false, 0, "off", true, ""},
          {"open A", true, 1, "on", false, "A"},
          {"open Broken", false, 1, "on", false, "A"}}},
        {"a replacement that fails to build leaves nothing open",
         {{"open A", true, 1, "on", false, "A"},
          {"wait 1", true, 1, "on", false, "A"},
          {"replace A Broken", true, 1, "on", false, "A"},
          {"wait 0.6", true, 0, "off", true, ""}}},
        {"a dialog opened while a replacement waits joins the count",
         {{"open A", true, 1, "on", false, "A"},
          {"wait 1", true, 1, "on", false, "A"},
          {"replace A B", true, 1, "on", false, "A"},
          {"open C", true, 2, "on", false, "A C"},
          {"wait 0.6", true, 2, "on", false, "C B"},
          {"wait 1", true, 2, "on", false, "C B"},
          {"end B", true, 1, "on", false, "C B"},
          {"end C", true, 0, "off", true, "C B"}}},
        {"a second replacement while one waits is refused",
         {{"open A", true, 1, "on", false, "A"},
          {"wait 1", true, 1, "on", false, "A"},
          {"replace A B", true, 1, "on", false, "A"},
          {"replace A C", false, 1, "on", false, "A"},
          {"wait 0.6", true, 1, "on", false, "B"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Run(c.steps);
        // Everything ends and the dim goes before the next case.
        EndAll();
        ASSERT_EQ(mNavigator->GetOpenCount(), 0);
        ASSERT_EQ(mNavigator->GetFade(), nullptr);
    }
}

TEST_F(DialogNavigatorTest, ARolledBackDialogIsDeletedAndLoggedOnce)
{
    // Shown directly, and in the place of another dialog (built once that one has closed).
    const struct
    {
        const char* name;
        bool replacing;
    } cases[] = {{"shown directly", false}, {"shown in the place of A", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(mNavigator->Show(std::make_unique<ProbeDialog>("A"), nullptr), OB_OK);
        Wait(1.0f);
        gDeleted.clear();
        const std::size_t before = LogLines();
        if (c.replacing)
        {
            EXPECT_EQ(mNavigator->Show(std::make_unique<ProbeDialog>("Broken"), Find("A")), OB_OK);
            Wait(0.6f);
        }
        else
        {
            EXPECT_NE(mNavigator->Show(std::make_unique<ProbeDialog>("Broken"), nullptr), OB_OK);
        }
        EXPECT_EQ(LogLines(), before + 1);
        EXPECT_NE(LogTexts().back().find(L"'Broken'"), std::wstring::npos);
        EXPECT_NE(std::find(gDeleted.begin(), gDeleted.end(), "Broken"), gDeleted.end()) << "deleted";
        EXPECT_EQ(mNavigator->GetPending(), nullptr);
        EXPECT_EQ(mNavigator->GetReplaced(), nullptr);
        EndAll();
        EXPECT_EQ(mNavigator->GetOpenCount(), 0);
    }
}

TEST_F(DialogNavigatorTest, AfterAFailedOpenTheDimGoesAndClicksReachTheScreenAgain)
{
    EXPECT_NE(mNavigator->Show(std::make_unique<ProbeDialog>("Broken"), nullptr), OB_OK);
    EXPECT_EQ(Dim(), "off");
    Wait(0.8f);
    EXPECT_EQ(mNavigator->GetFade(), nullptr);
    Mouse("down 50 50");
    Mouse("up 50 50");
    EXPECT_EQ(mBoardPresses, 1) << "no dim is left to swallow the click";
}

TEST_F(DialogNavigatorTest, ASecondReplacementWhileOneWaitsIsRefusedLoggedAndDropped)
{
    ASSERT_EQ(mNavigator->Show(std::make_unique<ProbeDialog>("A"), nullptr), OB_OK);
    Wait(1.0f);
    BrannicDialog* a = Find("A");
    ASSERT_EQ(mNavigator->Show(std::make_unique<ProbeDialog>("B"), a), OB_OK);
    const std::size_t before = LogLines();
    EXPECT_NE(mNavigator->Show(std::make_unique<ProbeDialog>("C"), a), OB_OK);
    EXPECT_EQ(LogLines(), before + 1);
    EXPECT_NE(LogTexts().back().find(L"'C'"), std::wstring::npos);
    EXPECT_EQ(gDeleted, (std::vector<std::string>{"C"})) << "the refused dialog is deleted at once";
    EXPECT_EQ(mNavigator->GetPending()->GetName(), "B");
    Wait(0.6f);
    EXPECT_EQ(Stack(), "B");
    EXPECT_EQ(gDeleted, (std::vector<std::string>{"C", "A"})) << "A ended and was deleted once";
    EXPECT_EQ(mNavigator->GetOpenCount(), 1);
    EXPECT_FALSE(LogMentions(L"ending already"));
}

TEST_F(DialogNavigatorTest, TheDimEasesToHalfOpacityAndOnlyThatFar)
{
    ASSERT_EQ(mNavigator->Show(std::make_unique<ProbeDialog>("A"), nullptr), OB_OK);
    Frame(0.0f);
    const FadeFrame* fade = mNavigator->GetFade();
    ASSERT_NE(fade, nullptr);
    const struct
    {
        float seconds;
        float alpha;
    } rows[] = {{0.0f, 0.0f}, {0.4f, 0.25f}, {0.4f, 0.5f}, {2.0f, 0.5f}};
    for (const auto& row : rows)
    {
        Wait(row.seconds);
        EXPECT_NEAR(fade->GetAlpha(), row.alpha, 1e-4f) << row.seconds;
    }
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    fade->GetHitRect(x, y, w, h);
    const framework::ScreenRect& screen = mApp->GetScreenRect();
    EXPECT_EQ(x, screen.x);
    EXPECT_EQ(w, screen.w) << "over the widest screen";
    EXPECT_EQ(h, screen.h);
}

TEST_F(DialogNavigatorTest, TheDimIsReusedDuringItsFadeOutAndMadeAnewAfterIt)
{
    ASSERT_EQ(mNavigator->Show(std::make_unique<ProbeDialog>("A"), nullptr), OB_OK);
    Wait(1.0f);
    Find("A")->EndDialog(true);
    Wait(0.4f);
    const FadeFrame* first = mNavigator->GetFade();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(mNavigator->Show(std::make_unique<ProbeDialog>("B"), nullptr), OB_OK);
    EXPECT_EQ(mNavigator->GetFade(), first) << "during the fade-out the dim fades back in";
    EXPECT_NEAR(first->GetProgress(), 0.5f, 1e-3f);
    Wait(1.0f);
    Find("B")->EndDialog(true);
    Wait(0.9f);
    EXPECT_EQ(mNavigator->GetFade(), nullptr);
    ASSERT_EQ(mNavigator->Show(std::make_unique<ProbeDialog>("C"), nullptr), OB_OK);
    const FadeFrame* second = mNavigator->GetFade();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetProgress(), 0.0f) << "a new dim fades in from nothing";
}

TEST_F(DialogNavigatorTest, ClicksStopAtTheDimWhileItFadesOut)
{
    ASSERT_EQ(mNavigator->Show(std::make_unique<ProbeDialog>("A"), nullptr), OB_OK);
    Wait(1.0f);
    Mouse("down 50 50");
    Mouse("up 50 50");
    EXPECT_EQ(mBoardPresses, 0) << "a modal dialog is open";
    Find("A")->EndDialog(true);
    Wait(0.6f);
    Mouse("down 50 50");
    Mouse("up 50 50");
    EXPECT_EQ(mBoardPresses, 0) << "the dim is still fading out";
    Wait(0.3f);
    ASSERT_EQ(mNavigator->GetFade(), nullptr);
    Mouse("down 50 50");
    Mouse("up 50 50");
    EXPECT_EQ(mBoardPresses, 1);
}

TEST_F(DialogNavigatorTest, ThePlayersFactoriesOpenThePlayersDialogInTheirMode)
{
    CopyGeneratedData(mFolder, {"data/gui/profile"});
    const struct
    {
        const char* name;
        std::function<OBResultEnum(BrannicDialog*)> open;
        ProfilesDialog::Mode mode;
        std::size_t boxes;
    } factories[] = {
        {"first player", [&](BrannicDialog* replaced) { return mNavigator->ShowFirstProfile(replaced); },
         ProfilesDialog::FIRST_PROFILE, 1},
        {"players", [&](BrannicDialog* replaced) { return mNavigator->ShowProfiles(replaced); },
         ProfilesDialog::EDIT_PROFILES, 4},
    };
    for (const auto& factory : factories)
    {
        SCOPED_TRACE(factory.name);
        // Over nothing, then in the place of A once A has closed.
        ASSERT_EQ(factory.open(nullptr), OB_OK);
        Frame(0.0f);
        EXPECT_EQ(Stack(), "ProfilesDialog");
        auto* dialog = FindShown<ProfilesDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetMode(), factory.mode);
        EXPECT_EQ(dialog->GetBoxes().size(), factory.boxes);
        EndAll();
        ASSERT_EQ(mNavigator->Show(std::make_unique<ProbeDialog>("A"), nullptr), OB_OK);
        Wait(1.0f);
        ASSERT_EQ(factory.open(Find("A")), OB_OK);
        Wait(0.6f);
        EXPECT_EQ(Stack(), "ProfilesDialog");
        EXPECT_EQ(mNavigator->GetOpenCount(), 1);
        EXPECT_EQ(Dim(), "on");
        ASSERT_NE(FindShown<ProfilesDialog>(), nullptr);
        EXPECT_EQ(FindShown<ProfilesDialog>()->GetMode(), factory.mode);
        EndAll();
    }
}

TEST_F(DialogNavigatorTest, ASummaryThatCannotOpenStillKeepsTheLevelsStarsAndCrystals)
{
    GameConfig config;
    GameProfile profile;
    GameConfig::SetCurrent(&config);
    GameProfile::SetCurrent(&profile);
    ASSERT_EQ(profile.SetCrystals(7), OB_OK);
    // Quests reached for stars, the stars kept and the crystals the result earns on top.
    const struct
    {
        unsigned progress;
        int stars;
        int crystals;
    } results[] = {{10, 1, 7 + 5}, {30, 3, 7 + 5 + 10 + 15}, {20, 3, 7 + 5 + 10 + 15}};
    for (const auto& played : results)
    {
        SCOPED_TRACE(played.progress);
        LevelResult result(900);
        result.AddQuest(0, 30, played.progress);
        // This test's data set has no summary layout.
        EXPECT_NE(mNavigator->ShowLevelSummary(4, result, nullptr, nullptr), OB_OK) << "nothing opens";
        EXPECT_NE(LogTexts().back().find(L"LevelSummaryDialog"), std::wstring::npos);
        EXPECT_EQ(profile.GetLevelStars(4), played.stars);
        EXPECT_EQ(profile.GetCrystals(), played.crystals);
    }
    GameConfig::SetCurrent(nullptr);
    GameProfile::SetCurrent(nullptr);
}

TEST_F(DialogNavigatorTest, TheExitConfirmationQuitsOnNextAndClosesOnMenu)
{
    ASSERT_EQ(mNavigator->ShowExitConfirmation(nullptr), OB_OK);
    Frame(0.0f);
    ASSERT_EQ(Stack(), "Exit");
    EXPECT_FALSE(mMenu.shown);
    ClickOn(L"data/gui/dialog", L"buttons/back/in"); // it has no back button
    Frame(0.0f);
    EXPECT_EQ(Stack(), "Exit");
    EXPECT_FALSE(mApp->IsFinishing());
    ClickOn(L"data/gui/dialog", L"buttons/menu/in");
    EXPECT_EQ(mNavigator->GetOpenCount(), 0);
    EXPECT_TRUE(mMenu.shown) << "the menu's buttons come back";
    Frame(0.0f);
    EXPECT_EQ(Stack(), "");
    EXPECT_FALSE(mApp->IsFinishing());

    ASSERT_EQ(mNavigator->ShowExitConfirmation(nullptr), OB_OK);
    Frame(0.0f);
    ClickOn(L"data/gui/dialog", L"buttons/next/in");
    EXPECT_TRUE(mApp->IsFinishing()) << "the game ends";
}

} // namespace
