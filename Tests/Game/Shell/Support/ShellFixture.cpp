#include "Tests/Game/Shell/Support/ShellFixture.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/MainLog.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Lang/Lang.h"
#include "Core/Render/BMFont.h"
#include "Core/Render/ParticleSystem.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Widget/BaseBoard.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/GameApplication.h"
#include "Framework/GuiDefaults.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Game/Support/TestGameApplication.h"
#include "Tests/Support/CaptureOutput.h"
#include "Tests/Support/DialogScenes.h"
#include "Tests/Support/MouseScript.h"
#include "Tests/Support/ParticleFixtures.h"
#include "Tests/Support/TestApplication.h"

#include <tinyxml2.h>

#include <cmath>
#include <sstream>

namespace test
{

namespace
{

/// The screen beneath the dialogs: counts the presses that reach it.
class PressBoard : public widget::BaseBoard
{
public:
    explicit PressBoard(int& presses) : mPresses(presses) {}
    OBResultEnum OnWidgetMouseDown(const math::Vector3& /*point*/, int /*button*/) override
    {
        ++mPresses;
        return OB_OK;
    }

private:
    int& mPresses;
};

} // namespace

void ShellFixture::SetUp()
{
    TestGameApplication::Install();
    DiskFixture::SetUp();
    if (!CopyGeneratedData(mFolder, {"data/gui/dialog", "data/gui/ingame_menu", "data/gui/interface",
                                     "data/gui/main_menu", "data/font", "data/fx", "data/en_lang.xml", "data/game.xml",
                                     "data/scene/dialog_show.scn", "data/scene/dialog_hide.scn"}))
        GTEST_SKIP() << "no generated data set in this build";
    WriteDialogScenes(mFolder);
    base::MainLog::Instance()->AddTextOutput(new CaptureOutput(mLogLines));
    mApp = TestGameApplication::Launch();
    ASSERT_NE(mApp, nullptr);
    lang::Lang::Instance()->Load(L"data/en_lang.xml");
    LoadAssets(mApp->GetRender());
    ASSERT_EQ(mApp->SetBoard(new PressBoard(mBoardPresses)), 0);
    mNavigator = std::make_unique<DialogNavigator>();
    Frame(0.0f);
    mLogLines->clear();
}

void ShellFixture::TearDown()
{
    // The navigator goes first, as it goes before the game's frames; the application deletes
    // the frames (and the board) when it goes.
    mNavigator.reset();
    ReleaseAssets();
    gui::GuiDefaults::SetRender(nullptr);
    SetApplicationFactory(nullptr);
    DiskFixture::TearDown();
}

void ShellFixture::UseSlideEffects(const std::vector<std::string>& names)
{
    std::string xml = R"(<DialogEffects><Data><Anim name="slide" show_anim_data="scenes/show.scn" )"
                      R"(hide_anim_data="scenes/hide.scn"/></Data><Dialogs>)";
    for (const std::string& name : names)
        xml += "<" + name + " effects=\"slide\"/>";
    xml += "</Dialogs></DialogEffects>";
    ASSERT_EQ(LoadDialogEffects(xml), OB_OK);
}

void ShellFixture::UseGameEffects()
{
    tinyxml2::XMLDocument game;
    ASSERT_EQ(game.LoadFile("data/game.xml"), tinyxml2::XML_SUCCESS);
    tinyxml2::XMLPrinter effects;
    game.RootElement()->FirstChildElement("DialogEffects")->Accept(&effects);
    ASSERT_EQ(LoadDialogEffects(effects.CStr()), OB_OK);
}

void ShellFixture::UseRender(render::Render* render)
{
    ReleaseAssets();
    LoadAssets(render);
}

widget::FrameManager& ShellFixture::Frames() const
{
    return *mApp->GetFrameManager();
}

void ShellFixture::Frame(float dt)
{
    ASSERT_EQ(Frames().Tick(dt), 0);
}

void ShellFixture::Wait(float seconds)
{
    const int frames = static_cast<int>(std::lround(seconds * 100.0f));
    for (int i = 0; i < frames; ++i)
        Frame(0.01f);
}

void ShellFixture::Mouse(const std::string& line)
{
    ASSERT_EQ(SendMouse(Frames(), line), OB_OK) << line;
}

void ShellFixture::ClickOn(const std::wstring& layout, const std::wstring& name)
{
    const std::unique_ptr<file::ImageContainer> folder = file::FileManager::Instance()->OpenImageContainer(layout);
    ASSERT_NE(folder, nullptr);
    const base::ImageInfo* info = folder->GetImageInfo(name);
    ASSERT_NE(info, nullptr) << std::string(name.begin(), name.end());
    std::ostringstream point;
    point << info->rect.x + info->rect.w / 2 << " " << info->rect.y + info->rect.h / 2;
    Mouse("move " + point.str());
    Mouse("down " + point.str());
    Mouse("up " + point.str());
}

void ShellFixture::LoadAssets(render::Render* render)
{
    gui::GuiDefaults::SetRender(render);
    render::ParticleSystem::Instance()->SetFolder("data/fx/");
    render::ParticleSystem::Instance()->Load("fx2", render);
    for (const wchar_t* name : {L"data/font/24", L"data/font/32", L"data/font/42"})
    {
        mFonts.push_back(resource::ResourceManager::Instance()->Get<render::BMFont>(name));
        auto* font = mFonts.back().GetAs<render::BMFont>();
        font->SetRender(render);
        ASSERT_EQ(font->Load(), OB_OK);
    }
}

void ShellFixture::ReleaseAssets()
{
    for (resource::ResourcePtr& font : mFonts)
        font.GetAs<render::BMFont>()->UnLoad();
    mFonts.clear();
    ReleaseParticleAtlases();
}

} // namespace test
