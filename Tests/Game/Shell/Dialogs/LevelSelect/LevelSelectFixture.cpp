#include "Tests/Game/Shell/Dialogs/LevelSelect/LevelSelectFixture.h"

#include "Game/Shell/Dialogs/LevelSelect/LevelButton.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelSelectDialog.h"
#include "Tests/Game/Support/GeneratedData.h"

#include <memory>
#include <sstream>

namespace test
{

OBResultEnum RouteRecorder::ShowLevelStart(int level, BrannicDialog* replaced)
{
    routes.push_back({"level start", level, replaced});
    return OB_OK;
}

OBResultEnum RouteRecorder::ShowUpgrades(BrannicDialog* replaced)
{
    routes.push_back({"upgrades", -1, replaced});
    return OB_OK;
}

void LevelSelectFixture::SetUp()
{
    ShellFixture::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(CopyGeneratedData(mFolder, {"data/gui/level_select"}));
    UseGameEffects();
    // The recorder takes the navigator's place.
    mNavigator.reset();
    auto recorder = std::make_unique<RouteRecorder>();
    mRoutes = recorder.get();
    mNavigator = std::move(recorder);
    ASSERT_TRUE(mProgress.Start(mFolder));
}

LevelSelectDialog* LevelSelectFixture::Open(const std::vector<int>& stars, int lastCluster)
{
    if (!mProgress.Load(stars, lastCluster))
        return nullptr;
    EXPECT_EQ(mNavigator->ShowLevelSelect(nullptr), OB_OK);
    Frame(0.0f);
    auto* dialog = FindShown<LevelSelectDialog>();
    EXPECT_NE(dialog, nullptr);
    Wait(0.4f);
    return dialog;
}

void LevelSelectFixture::Click(const std::wstring& name)
{
    ClickOn(L"data/gui/level_select", name);
}

void LevelSelectFixture::ClickAt(float x, float y)
{
    std::ostringstream point;
    point << x << " " << y;
    Mouse("move " + point.str());
    Mouse("down " + point.str());
    Mouse("up " + point.str());
}

void LevelSelectFixture::PageTo(const std::string& side)
{
    Click(side == "left" ? L"arrow_left/in" : L"arrow_right/in");
    Wait(0.6f);
}

std::string LevelSelectFixture::Looks(const LevelSelectDialog& dialog)
{
    std::string looks;
    for (int position = 0; position < LevelSelectDialog::kPageSize; ++position)
    {
        const LevelButton* button = dialog.GetButton(position);
        looks += button == nullptr ? '?' : button->IsLocked() ? 'x' : static_cast<char>('0' + button->GetStars());
    }
    return looks;
}

} // namespace test
