#include "Game/Shell/Dialogs/Upgrade/UpgradeWidget.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ViewportLayer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Framework/GuiDefaults.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeDialog.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeIcon.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradePageDots.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeWidgetListener.h"
#include "Tests/Game/Shell/Dialogs/Upgrade/UpgradeShopFixture.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/RecordingRender.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using render::ParticleEmitter;

/// The shop's carousel, dragged with the mouse.
class UpgradeWidgetTest : public test::UpgradeShopFixture
{
};

TEST_F(UpgradeWidgetTest, TheFirstUpgradeStandsInTheMiddleWhenTheShopOpens)
{
    ASSERT_NE(Open(), nullptr);
    const UpgradeWidget& carousel = Carousel();
    EXPECT_EQ(carousel.GetSpacing(), 256);
    EXPECT_EQ(carousel.GetSelectedKind(), 0);
    EXPECT_EQ(mShop->GetSelectedKind(), 0);
    EXPECT_TRUE(mShop->GetPageDots()->IsFullShown(0));
    // Kind, x, active look, inactive look, the inactive look's alpha, its effect's state.
    const struct
    {
        int kind;
        int x;
        bool active;
        bool inactive;
        float alpha;
        int effect;
    } icons[] = {
        {0, 512, true, false, 1.0f, ParticleEmitter::STATE_PLAYING},
        {1, 768, false, true, 1.0f, ParticleEmitter::STATE_STOPPED},
        {2, 1024, false, false, 1.0f, ParticleEmitter::STATE_STOPPED}, // beyond the strip
        {6, 2048, false, false, 1.0f, ParticleEmitter::STATE_STOPPED},
    };
    for (const auto& row : icons)
    {
        SCOPED_TRACE(row.kind);
        const UpgradeIcon& icon = carousel.GetIcon(row.kind);
        EXPECT_EQ(icon.GetX(), row.x);
        EXPECT_EQ(icon.IsActiveShown(), row.active);
        EXPECT_EQ(icon.IsInactiveShown(), row.inactive);
        EXPECT_EQ(icon.GetInactiveAlpha(), row.alpha);
        ASSERT_NE(icon.GetEffect(), nullptr);
        EXPECT_EQ(icon.GetEffect()->GetState(), row.effect);
    }
    EXPECT_EQ(carousel.GetIcon(0).GetActiveScale(), 1.0f) << "full size in the middle";
}

TEST_F(UpgradeWidgetTest, AnIconIsInTheMiddleFrom413To611)
{
    ASSERT_NE(Open(), nullptr);
    // The row dragged by dx from its rest at 512: the first icon's x, its look and the kind the
    // shop shows (7: none, and no title).
    const struct
    {
        int dx;
        int x;
        bool active;
        int selected;
    } rows[] = {
        {-100, 412, false, 7},
        {-99, 413, true, 0},
        {99, 611, true, 0},
        {100, 612, false, 7},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.dx);
        Drag(row.dx, false);
        const UpgradeIcon& icon = Carousel().GetIcon(0);
        EXPECT_EQ(icon.GetX(), row.x);
        EXPECT_EQ(icon.IsActiveShown(), row.active);
        EXPECT_EQ(icon.IsInactiveShown(), !row.active);
        EXPECT_EQ(mShop->GetSelectedKind(), row.selected);
        EXPECT_EQ(mShop->GetBonusTitle().empty(), row.selected == UpgradeDialog::kNoKind);
        Mouse("up 0 0");
        Wait(0.3f);
        EXPECT_EQ(Carousel().GetScroll(), 512) << "back in the middle";
    }
}

TEST_F(UpgradeWidgetTest, TheRowGlidesToTheNearestPlaceTheLeftOneOfTwoAndBackFromBeyondItsEnds)
{
    ASSERT_NE(Open(), nullptr);
    // The first icon's x at the release, and where the row comes to rest.
    const struct
    {
        int released;
        int rest;
    } rows[] = {
        {384, 256},     // halfway between 256 and 512: the left place
        {385, 512},     //
        {-640, -768},   // halfway between -768 and -512
        {-639, -512},   //
        {5512, 512},    // far to the right: the first upgrade
        {-4488, -1024}, // far to the left: the last one
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.released);
        Drag(row.released - Carousel().GetScroll(), true);
        EXPECT_EQ(Carousel().GetScroll(), row.released);
        EXPECT_TRUE(Carousel().IsSnapping());
        Wait(0.1f);
        const int between = Carousel().GetScroll();
        EXPECT_TRUE(between != row.released && between != row.rest) << "on its way: " << between;
        Wait(0.2f);
        EXPECT_FALSE(Carousel().IsSnapping());
        EXPECT_EQ(Carousel().GetScroll(), row.rest);
        EXPECT_EQ(mShop->GetSelectedKind(), (512 - row.rest) / 256);
    }
}

TEST_F(UpgradeWidgetTest, DuringAGlideNoUpgradeMayStandInTheMiddle)
{
    ASSERT_NE(Open(), nullptr);
    ShowKind(1);
    ASSERT_EQ(mShop->GetSelectedKind(), 1);
    // Released with the first icon at 384: it glides back to 256, while the second icon comes
    // from 640 into the window.
    Drag(384 - Carousel().GetScroll(), true);
    std::vector<int> seen;
    for (int frame = 0; frame < 30; ++frame)
    {
        Frame(0.01f);
        if (seen.empty() || seen.back() != mShop->GetSelectedKind())
            seen.push_back(mShop->GetSelectedKind());
        if (mShop->GetSelectedKind() == UpgradeDialog::kNoKind)
        {
            EXPECT_TRUE(mShop->GetBonusTitle().empty());
            EXPECT_TRUE(mShop->GetBonusText().empty());
            EXPECT_TRUE(mShop->GetPrice().empty());
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{UpgradeDialog::kNoKind, 1}));
}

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
