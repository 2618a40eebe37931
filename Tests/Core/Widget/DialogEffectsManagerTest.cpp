#include "Core/Widget/DialogEffectsManager.h"
#include "Core/Animation/AnimData.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Widget/Dialog.h"
#include "Core/Widget/DialogAnimEffects.h"
#include "Tests/Support/DialogScenes.h"
#include "Tests/Support/DiskFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using widget::DialogEffects;
using widget::DialogEffectsManager;

/// Dialog effects read from "DialogEffects" texts, with the scenes of DialogScenes on disk.
class DialogEffectsManagerTest : public test::DiskFixture
{
protected:
    void SetUp() override
    {
        DiskFixture::SetUp();
        test::WriteDialogScenes(mFolder);
    }

    /// The effects made for a dialog called name (null when none); result receives the
    /// manager's answer.
    static std::unique_ptr<DialogEffects> EffectsFor(const std::string& name, OBResultEnum& result)
    {
        widget::Dialog dialog;
        dialog.SetName(name);
        DialogEffects* effects = nullptr;
        result = DialogEffectsManager::Instance()->GetEffects(&dialog, effects);
        if (effects != nullptr)
            effects->SetDialog(nullptr); // the dialog of this helper goes first
        return std::unique_ptr<DialogEffects>(effects);
    }

    /// True when the scene at path is loaded (looked up without loading it).
    static bool IsLoaded(const std::wstring& path)
    {
        const resource::ResourcePtr scene = resource::ResourceManager::Instance()->Get<animation::AnimData>(path);
        return scene->IsLoaded();
    }
};

TEST_F(DialogEffectsManagerTest, DefinitionsGiveEachAssignedDialogItsOwnEffects)
{
    ASSERT_EQ(test::LoadDialogEffects(R"(<DialogEffects>
  <Data>
    <Anim name="slide" show_anim_data="scenes/show.scn" hide_anim_data="scenes/hide.scn"/>
    <Anim name="early" show_anim_data="scenes/hide.scn" hide_anim_data="scenes/show.scn" preload="no"/>
  </Data>
  <Dialogs><Options effects="slide"/><Exit effects="early"/></Dialogs>
</DialogEffects>)"),
              OB_OK);
    // "preload" (whatever its value) loads the scenes with the definitions.
    EXPECT_TRUE(IsLoaded(L"scenes/show.scn"));

    OBResultEnum result = OB_FAIL;
    for (const char* name : {"Options", "Exit"})
    {
        const std::unique_ptr<DialogEffects> first = EffectsFor(name, result);
        EXPECT_EQ(result, OB_OK) << name;
        ASSERT_NE(dynamic_cast<widget::DialogAnimEffects*>(first.get()), nullptr) << name;
        EXPECT_NE(EffectsFor(name, result), first) << name << ": every dialog gets effects of its own";
    }
    // Dialogs without a name or not listed have no effects, and that is no error.
    for (const char* name : {"", "Other"})
    {
        EXPECT_EQ(EffectsFor(name, result), nullptr) << name;
        EXPECT_EQ(result, OB_OK) << name;
    }
}

TEST_F(DialogEffectsManagerTest, ScenesWithoutPreloadLoadWhenADialogShows)
{
    ASSERT_EQ(test::LoadDialogEffects(test::kEffects), OB_OK);
    EXPECT_FALSE(IsLoaded(L"scenes/show.scn"));
    OBResultEnum result = OB_FAIL;
    EXPECT_NE(EffectsFor("Slider", result), nullptr);
    EXPECT_EQ(result, OB_OK);
}

TEST_F(DialogEffectsManagerTest, AStructuralFaultFailsTheLoadWithItsElementAndReason)
{
    const std::string slide =
        R"(<Anim name="slide" show_anim_data="scenes/show.scn" hide_anim_data="scenes/hide.scn"/>)";
    const struct
    {
        const char* what;
        std::string data;
        std::string dialogs;
        const wchar_t* logged;
    } cases[] = {
        {"an element with no creator", R"(<Fade name="f"/>)", "", L"<Fade name=\"f\"> at line 2: no kind"},
        {"a definition without a name", R"(<Anim show_anim_data="a" hide_anim_data="b"/>)", "", L"has no \"name\""},
        {"a name given twice", slide + slide, "", L"<Anim name=\"slide\"> at line 2: effects of that name"},
        {"no show scene", R"(<Anim name="a" hide_anim_data="scenes/hide.scn"/>)", "", L"needs both"},
        {"no hide scene", R"(<Anim name="a" show_anim_data="scenes/show.scn"/>)", "", L"needs both"},
        {"a preloaded scene that is missing",
         R"(<Anim name="a" show_anim_data="scenes/show.scn" hide_anim_data="scenes/none.scn" preload=""/>)", "",
         L"'scenes/none.scn' cannot be loaded"},
        {"a preloaded scene of two objects",
         R"(<Anim name="a" show_anim_data="scenes/two.scn" hide_anim_data="scenes/hide.scn" preload="1"/>)", "",
         L"'scenes/two.scn' holds 2 objects"},
        {"an assignment without effects", slide, "<Options/>", L"<Options> at line 3 has no \"effects\""},
        {"a dialog assigned twice", slide, R"(<Options effects="slide"/><Options effects="slide"/>)",
         L"<Options> at line 3: the dialog has effects already"},
    };
    for (const auto& c : cases)
    {
        RestartEngine();
        const std::string xml =
            "<DialogEffects>\n<Data>" + c.data + "</Data>\n<Dialogs>" + c.dialogs + "</Dialogs></DialogEffects>";
        EXPECT_EQ(test::LoadDialogEffects(xml), OB_FAIL) << c.what;
        EXPECT_TRUE(LogMentions(c.logged)) << c.what;
    }
}

TEST_F(DialogEffectsManagerTest, WhatWasReadBeforeAFaultStays)
{
    EXPECT_EQ(test::LoadDialogEffects(R"(<DialogEffects><Data>
  <Anim name="slide" show_anim_data="scenes/show.scn" hide_anim_data="scenes/hide.scn"/>
  <Anim name="broken"/>
</Data></DialogEffects>)"),
              OB_FAIL);
    ASSERT_EQ(
        test::LoadDialogEffects(R"(<DialogEffects><Dialogs><Options effects="slide"/></Dialogs></DialogEffects>)"),
        OB_OK);
    OBResultEnum result = OB_FAIL;
    EXPECT_NE(EffectsFor("Options", result), nullptr);
    EXPECT_EQ(result, OB_OK);
}

TEST_F(DialogEffectsManagerTest, EffectsThatCannotBeMadeFailTheDialogsShow)
{
    ASSERT_EQ(test::LoadDialogEffects(R"(<DialogEffects>
  <Data><Anim name="double" show_anim_data="scenes/two.scn" hide_anim_data="scenes/hide.scn"/></Data>
  <Dialogs><Options effects="double"/><Exit effects="undefined"/></Dialogs>
</DialogEffects>)"),
              OB_OK);
    const struct
    {
        const char* dialog;
        const wchar_t* logged;
    } cases[] = {
        {"Options", L"'scenes/two.scn' holds 2 objects"},
        {"Exit", L"the dialog 'Exit' uses the effects 'undefined', which are not defined"},
    };
    for (const auto& c : cases)
    {
        OBResultEnum result = OB_OK;
        EXPECT_EQ(EffectsFor(c.dialog, result), nullptr) << c.dialog;
        EXPECT_EQ(result, OB_FAIL) << c.dialog;
        EXPECT_TRUE(LogMentions(c.logged)) << c.dialog;
    }
}

TEST_F(DialogEffectsManagerTest, NoElementIsAnError)
{
    EXPECT_EQ(DialogEffectsManager::Instance()->Load(nullptr), OB_FAIL);
    EXPECT_TRUE(LogMentions(L"no element"));
}

} // namespace
