#include "Core/Widget/Dialog.h"
#include "Core/Layer/Layer.h"
#include "Core/Widget/DialogAnimEffects.h"
#include "Core/Widget/DialogEffectsManager.h"
#include "Core/Widget/FrameManager.h"
#include "Tests/Support/DialogScenes.h"
#include "Tests/Support/DiskFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using widget::DialogAnimEffects;
using Journal = std::vector<std::string>;

/// A dialog that notes OnShown, Close and its destruction in a journal.
class NotingDialog : public widget::Dialog
{
public:
    NotingDialog(const std::string& name, Journal& journal) : mJournal(journal) { SetName(name); }
    ~NotingDialog() override { mJournal.push_back("deleted"); }

    OBResultEnum OnShown() override
    {
        mJournal.push_back("shown");
        if (duringShown)
            duringShown();
        return OB_OK;
    }

    OBResultEnum Close() override
    {
        mJournal.push_back("close");
        return Dialog::Close();
    }

    std::function<void()> duringShown;

private:
    Journal& mJournal;
};

/// Dialogs shown by a frame manager, with the effects "slide" of DialogScenes for the dialog
/// "Slider". The manager goes before the engine services: the effects it holds hold scenes.
class DialogTest : public test::DiskFixture
{
protected:
    void SetUp() override
    {
        DiskFixture::SetUp();
        test::WriteDialogScenes(mFolder);
        ASSERT_EQ(test::LoadDialogEffects(test::kEffects), OB_OK);
        mManager = std::make_unique<widget::FrameManager>();
    }

    void TearDown() override
    {
        mManager.reset();
        DiskFixture::TearDown();
    }

    /// A new dialog called name, shown by the manager (OnShow's result in shown).
    NotingDialog* Show(const std::string& name, OBResultEnum& shown)
    {
        auto* dialog = new NotingDialog(name, mJournal);
        shown = mManager->ShowFrame(dialog, false, true, false);
        return dialog;
    }

    /// True while dialog is on the manager's stack.
    bool IsStacked(const widget::Frame* dialog) const
    {
        for (const widget::FrameEntry& entry : mManager->GetStack())
        {
            if (entry.frame == dialog)
                return true;
        }
        return false;
    }

    Journal mJournal;
    std::unique_ptr<widget::FrameManager> mManager;
};

/// One step of an effects run and what it leaves: the state, the scene time, the dialog
/// layer's x and alpha, and the dialog's journal.
struct EffectsStep
{
    const char* op; ///< "show", "hide" or "update" (by dt)
    float dt;
    DialogAnimEffects::State state;
    float time;
    float x;
    float alpha;
    Journal journal;
};

TEST_F(DialogTest, EffectsPassThroughTheirFiveStatesWithTheLayerAtTheScenesValues)
{
    OBResultEnum shown = OB_FAIL;
    NotingDialog* dialog = Show("", shown); // no effects of its own
    ASSERT_EQ(shown, OB_OK);
    dialog->SetName("Slider");
    widget::DialogEffects* made = nullptr;
    ASSERT_EQ(widget::DialogEffectsManager::Instance()->GetEffects(dialog, made), OB_OK);
    std::unique_ptr<widget::DialogEffects> owned(made);
    auto* effects = dynamic_cast<DialogAnimEffects*>(made);
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->GetState(), DialogAnimEffects::STATE_IDLE);
    mJournal.clear();

    using S = DialogAnimEffects::State;
    const EffectsStep steps[] = {
        {"show", 0.0f, S::STATE_SHOWING, 0.0f, 100.0f, 0.0f, {}},
        {"update", 0.25f, S::STATE_SHOWING, 0.25f, 75.0f, 0.25f, {}},
        {"update", 0.5f, S::STATE_SHOWING, 0.75f, 25.0f, 0.75f, {}},
        {"update", 0.5f, S::STATE_SHOWN, 1.0f, 0.0f, 1.0f, {"shown"}}, // clamped to the end
        {"update", 0.5f, S::STATE_SHOWN, 1.0f, 0.0f, 1.0f, {"shown"}},
        {"hide", 0.0f, S::STATE_HIDING, 0.0f, 0.0f, 1.0f, {"shown"}},
        {"update", 0.25f, S::STATE_HIDING, 0.25f, -50.0f, 0.5f, {"shown"}},
        {"update", 1.0f, S::STATE_HIDDEN, 0.5f, -100.0f, 0.0f, {"shown", "close"}},
        {"update", 1.0f, S::STATE_HIDDEN, 0.5f, -100.0f, 0.0f, {"shown", "close"}},
    };
    for (const EffectsStep& step : steps)
    {
        const std::string what = std::string(step.op) + " " + std::to_string(step.dt);
        const std::string op = step.op;
        const int result = op == "show" ? effects->Show() : op == "hide" ? effects->Hide() : effects->Update(step.dt);
        ASSERT_EQ(result, OB_OK) << what;
        EXPECT_EQ(effects->GetState(), step.state) << what;
        EXPECT_FLOAT_EQ(effects->GetTime(), step.time) << what;
        EXPECT_FLOAT_EQ(dialog->GetLayer()->GetPosition().x, step.x) << what;
        EXPECT_FLOAT_EQ(dialog->GetLayer()->GetPosition().y, 20.0f) << what;
        EXPECT_FLOAT_EQ(dialog->GetLayer()->GetAlpha(), step.alpha) << what;
        EXPECT_EQ(mJournal, step.journal) << what;
    }
    EXPECT_TRUE(effects->IsDone());
    // The close is a deferred removal.
    EXPECT_TRUE(IsStacked(dialog));
    ASSERT_EQ(mManager->Update(0.0f), OB_OK);
    EXPECT_FALSE(IsStacked(dialog));
    owned.reset(); // before the dialog they point at
    delete dialog;
}

TEST_F(DialogTest, AHideDuringTheShowStartsWhenTheShowEndsAndTheDialogGoesWithNothingLeft)
{
    OBResultEnum shown = OB_FAIL;
    NotingDialog* dialog = Show("Slider", shown);
    ASSERT_EQ(shown, OB_OK);
    auto* effects = dynamic_cast<DialogAnimEffects*>(dialog->GetEffects());
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->GetState(), DialogAnimEffects::STATE_SHOWING);

    // The effects join the manager's task tree in the first tick and play from the second.
    ASSERT_EQ(mManager->Tick(0.5f), 0);
    EXPECT_FLOAT_EQ(effects->GetTime(), 0.0f);
    ASSERT_EQ(mManager->Tick(0.5f), 0);
    EXPECT_FLOAT_EQ(effects->GetTime(), 0.5f);

    ASSERT_EQ(dialog->Hide(true), OB_OK);
    EXPECT_EQ(effects->GetState(), DialogAnimEffects::STATE_SHOWING); // only asked for
    ASSERT_EQ(mManager->Tick(0.75f), 0);
    EXPECT_EQ(mJournal, (Journal{"shown"}));
    EXPECT_EQ(effects->GetState(), DialogAnimEffects::STATE_HIDING);
    EXPECT_FLOAT_EQ(dialog->GetLayer()->GetPosition().x, 0.0f); // the hide scene's start
    EXPECT_FLOAT_EQ(dialog->GetLayer()->GetAlpha(), 1.0f);

    // The hide ends: the dialog closes, its effects are deleted by the task tree, and the
    // dialog is removed and deleted by the same tick's update.
    ASSERT_EQ(mManager->Tick(0.5f), 0);
    EXPECT_EQ(mJournal, (Journal{"shown", "close", "deleted"}));
    EXPECT_TRUE(mManager->GetStack().empty());
    EXPECT_TRUE(mManager->GetChildren().empty());
}

TEST_F(DialogTest, WithoutEffectsADialogIsShownAtOnceAndHideClosesIt)
{
    for (const char* name : {"", "Unlisted"})
    {
        mJournal.clear();
        OBResultEnum shown = OB_FAIL;
        NotingDialog* dialog = Show(name, shown);
        EXPECT_EQ(shown, OB_OK) << name;
        EXPECT_EQ(dialog->GetEffects(), nullptr) << name;
        EXPECT_EQ(mJournal, (Journal{"shown"})) << name;
        ASSERT_EQ(dialog->Hide(true), OB_OK) << name;
        EXPECT_EQ(mJournal, (Journal{"shown", "close"})) << name;
        ASSERT_EQ(mManager->Update(0.0f), OB_OK) << name;
        EXPECT_EQ(mJournal, (Journal{"shown", "close", "deleted"})) << name;
    }
}

TEST_F(DialogTest, ADialogWhoseEffectsAreNotDefinedFailsItsShow)
{
    ASSERT_EQ(test::LoadDialogEffects(R"(<DialogEffects><Dialogs><Broken effects="none"/></Dialogs></DialogEffects>)"),
              OB_OK);
    OBResultEnum shown = OB_OK;
    NotingDialog* dialog = Show("Broken", shown);
    EXPECT_EQ(shown, OB_FAIL);
    EXPECT_EQ(dialog->GetEffects(), nullptr);
    EXPECT_TRUE(mJournal.empty()); // never shown
    ASSERT_EQ(mManager->RemoveFrame(dialog, true, false), OB_OK);
}

TEST_F(DialogTest, EffectsOutlivingTheirDialogNeverReachIt)
{
    // The dialog is deleted while its show effect plays; the effects, stopped by the dialog,
    // are deleted by the task tree later without touching it (the sanitizers watch).
    OBResultEnum shown = OB_FAIL;
    NotingDialog* dialog = Show("Slider", shown);
    ASSERT_EQ(shown, OB_OK);
    ASSERT_EQ(mManager->Tick(0.25f), 0);
    widget::DialogEffects* effects = dialog->GetEffects();
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(mManager->RemoveFrame(dialog, true, false), OB_OK);
    EXPECT_TRUE(effects->IsDone());
    EXPECT_EQ(effects->GetDialog(), nullptr);
    ASSERT_EQ(mManager->Tick(0.25f), 0);
    EXPECT_TRUE(mManager->GetChildren().empty());

    // A dialog replacing its effects stops the old ones the same way.
    NotingDialog* second = Show("Slider", shown);
    widget::DialogEffects* old = second->GetEffects();
    ASSERT_EQ(second->SetEffects(nullptr), OB_OK);
    EXPECT_TRUE(old->IsDone());
    EXPECT_EQ(old->GetDialog(), nullptr);
    EXPECT_EQ(second->GetEffects(), nullptr);

    // Effects still waiting to join the task tree go with the frame manager, which leaves the
    // dialogs it still shows to their owner.
    std::unique_ptr<NotingDialog> third(Show("Slider", shown));
    ASSERT_NE(third->GetEffects(), nullptr);
    mManager.reset();
    EXPECT_EQ(third->GetEffects(), nullptr);
    delete second;
}

TEST_F(DialogTest, EffectsForADialogThatIsNotShownAreDeleted)
{
    NotingDialog dialog("Slider", mJournal);
    widget::DialogEffects* effects = nullptr;
    ASSERT_EQ(widget::DialogEffectsManager::Instance()->GetEffects(&dialog, effects), OB_OK);
    EXPECT_EQ(dialog.SetEffects(effects), OB_FAIL); // the sanitizers see them freed
    EXPECT_EQ(dialog.GetEffects(), nullptr);
    EXPECT_TRUE(LogMentions(L"no frame manager shows it"));
}

} // namespace
