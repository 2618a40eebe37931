#include "Game/Shell/Dialogs/Upgrade/UpgradeWidget.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Framework/GuiDefaults.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeIcon.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeWidgetListener.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/RecordingRender.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

/// Notes the kinds it hears.
class HeardKinds : public UpgradeWidgetListener
{
public:
    void SelectKind(int kind) override { heard.push_back(kind); }
    std::vector<int> heard;
};

/// The carousel alone on the generated layout, with no particle library loaded.
class UpgradeWidgetWithoutEffectsTest : public test::DiskFixture
{
protected:
    void SetUp() override
    {
        DiskFixture::SetUp();
        if (!test::CopyGeneratedData(mFolder, {"data/gui/upgrade"}))
            GTEST_SKIP() << "no generated data set in this build";
        ASSERT_EQ(mRender.Start(1024, 768), OB_OK);
        gui::GuiDefaults::SetRender(&mRender);
    }
    void TearDown() override
    {
        gui::GuiDefaults::SetRender(nullptr);
        DiskFixture::TearDown();
    }

    test::RecordingRender mRender;
};

TEST_F(UpgradeWidgetWithoutEffectsTest, AMissingEffectLeavesTheIconsWithoutOneLoggedOnce)
{
    const std::unique_ptr<file::ImageContainer> folder =
        file::FileManager::Instance()->OpenImageContainer(L"data/gui/upgrade");
    ASSERT_NE(folder, nullptr);
    HeardKinds listener;
    UpgradeWidget carousel(*folder, &listener);
    EXPECT_EQ(LogCount(L"bonus_lg"), 1);
    for (int frame = 0; frame < 3; ++frame)
        ASSERT_EQ(carousel.OnUpdate(0.02f), OB_OK);
    EXPECT_EQ(listener.heard, (std::vector<int>{0, 0, 0}));
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_EQ(carousel.GetIcon(kind).GetEffect(), nullptr) << kind;
    EXPECT_TRUE(carousel.GetIcon(0).IsActiveShown());
    EXPECT_EQ(LogCount(L"bonus_lg"), 1);
}

} // namespace
