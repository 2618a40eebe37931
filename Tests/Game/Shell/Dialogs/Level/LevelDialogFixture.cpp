#include "Tests/Game/Shell/Dialogs/Level/LevelDialogFixture.h"

#include "Core/Base/ImageInfo.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Widget/Dialog.h"
#include "Game/Shell/Dialogs/Level/Animation.h"
#include "Game/Shell/Dialogs/Level/CountingTextTrack.h"
#include "Game/Shell/Dialogs/Level/LevelDialog.h"
#include "Game/Shell/Dialogs/Level/QuestCellFlyTrack.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Game/Support/TestPlayer.h"
#include "Tests/Support/MouseScript.h"

#include <map>
#include <memory>
#include <sstream>

namespace test
{

// ---------------------------------------------------------------------------------------------
// The flow probe

int FlowProbe::ShowMainMenu(bool fadeIn, bool showButtons)
{
    asked.push_back(std::string("main menu") + (fadeIn ? " faded in" : "") + (showButtons ? " with buttons" : ""));
    return 0;
}

int FlowProbe::StartLevel(int level)
{
    asked.push_back("level " + std::to_string(level));
    return 0;
}

OBResultEnum FlowProbe::Play()
{
    asked.push_back("play");
    return OB_OK;
}

void FlowProbe::OnPlayerChanged()
{
    asked.push_back("player changed");
}

// ---------------------------------------------------------------------------------------------
// Set-up

void LevelDialogFixture::SetUp()
{
    ShellFixture::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    // The shell's fixture has skipped the test already when the build has no generated data set.
    CopyGeneratedData(mFolder,
                      {"data/gui/start_end", "data/gui/quest_icons", "data/scene/start_level.scn", "data/levels.xml"});
    PublishTestPlayer(mFolder, mConfig, mProfile);
    if (HasFatalFailure())
        return;
    GameFlow::SetCurrent(&mFlow);
    UseGameEffects();
    Frame(0.0f);
}

void LevelDialogFixture::TearDown()
{
    ShellFixture::TearDown();
    GameFlow::SetCurrent(nullptr);
    WithdrawTestPlayer();
}

// ---------------------------------------------------------------------------------------------
// Helpers

int LevelDialogFixture::LevelWithQuests(std::size_t count) const
{
    for (const LevelRecord& level : mConfig.GetLevels())
    {
        if (level.GetQuests().size() == count)
            return level.GetIndex();
    }
    ADD_FAILURE() << "no level of " << count << " quests";
    return -1;
}

base::Rect LevelDialogFixture::Element(const std::wstring& name)
{
    const std::unique_ptr<file::ImageContainer> layout = file::FileManager::Instance()->OpenImageContainer(kLayout);
    const base::ImageInfo* info = layout != nullptr ? layout->GetImageInfo(name) : nullptr;
    if (info == nullptr)
    {
        ADD_FAILURE() << "no element " << std::string(name.begin(), name.end());
        return {};
    }
    return info->rect;
}

OBResultEnum LevelDialogFixture::ClickForResult(const std::wstring& name)
{
    const base::Rect element = Element(name);
    const std::string point =
        std::to_string(element.x + element.w / 2) + " " + std::to_string(element.y + element.h / 2);
    Mouse("move " + point);
    Mouse("down " + point);
    return SendMouse(Frames(), "up " + point);
}

std::string LevelDialogFixture::Dialogs() const
{
    std::string names;
    for (const widget::FrameEntry& entry : Frames().GetStack())
    {
        if (const auto* dialog = dynamic_cast<const widget::Dialog*>(entry.frame))
            names += (names.empty() ? "" : " ") + dialog->GetName();
    }
    return names;
}

std::vector<std::string> LevelDialogFixture::DescribeCells(const LevelDialog& dialog, const std::wstring& cell,
                                                           const std::vector<unsigned>& counts)
{
    const base::Rect area = Element(L"start/quests");
    const int width = Element(cell).w;
    // The places as the quest area and the cell's width give them.
    const std::map<float, std::string> places = {
        {static_cast<float>(area.x + area.w - width), "start"},
        {static_cast<float>(area.x + (area.w - width) / 2), "centre"},
        {static_cast<float>(area.x + area.w / 3 - width / 2), "third"},
        {static_cast<float>(area.x + area.w / 4 - width / 2), "quarter"},
        {static_cast<float>(area.x + 2 * area.w / 3 - width / 2), "two thirds"},
        {static_cast<float>(area.x + 3 * area.w / 4 - width / 2), "three quarters"},
    };
    const auto place = [&](float x)
    {
        const auto found = places.find(x);
        return found != places.end() ? found->second : std::to_string(x);
    };
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < dialog.GetFlyTracks().size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "cell " << i + 1);
        std::ostringstream line;
        line << "x ";
        for (const std::unique_ptr<Animation>& move : dialog.GetFlyTracks()[i]->GetXQueue())
        {
            const bool first = move == dialog.GetFlyTracks()[i]->GetXQueue().front();
            line << (first ? "" : ", ") << place(move->GetFrom()) << ">" << place(move->GetTo()) << " "
                 << move->GetDelay();
            EXPECT_EQ(move->GetDuration(), 0.3f);
            EXPECT_EQ(move->GetCurveName(), first ? "phase_1" : "phase_2");
            EXPECT_TRUE(move->HasCurve());
        }
        const QuestCellFlyTrack::Queue& fades = dialog.GetFlyTracks()[i]->GetAlphaQueue();
        EXPECT_EQ(fades.size(), 1u);
        for (const std::unique_ptr<Animation>& fade : fades)
        {
            line << " | fade " << fade->GetDelay();
            EXPECT_EQ(fade->GetFrom(), 0.0f);
            EXPECT_EQ(fade->GetTo(), 1.0f);
            EXPECT_EQ(fade->GetDuration(), 0.3f);
            EXPECT_EQ(fade->GetCurveName(), "phase_2");
        }
        const Animation* count = dialog.GetCountingTracks()[i]->GetCountAnimation();
        EXPECT_NE(count, nullptr);
        if (count != nullptr)
        {
            line << " | count " << count->GetDelay();
            EXPECT_EQ(count->GetFrom(), 0.0f);
            EXPECT_EQ(count->GetTo(), i < counts.size() ? static_cast<float>(counts[i]) : -1.0f);
            EXPECT_EQ(count->GetDuration(), 0.5f);
            EXPECT_EQ(count->GetCurveName(), "phase_2");
        }
        cells.push_back(line.str());
    }
    return cells;
}

} // namespace test
