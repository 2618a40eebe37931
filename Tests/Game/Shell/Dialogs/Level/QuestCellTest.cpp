#include "Game/Shell/Dialogs/Level/QuestCell.h"
#include "Core/Base/ImageInfo.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/Level/QuestIcon.h"
#include "Game/Shell/Dialogs/Level/SummaryQuestCell.h"
#include "Tests/Game/Shell/Support/ShellFixture.h"
#include "Tests/Game/Support/GeneratedData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

/// Cells of the generated layouts of the level dialogs and the quest icons under a plain layer.
class QuestCellTest : public test::ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The shell's fixture has skipped the test already when the build has no generated data set.
        test::CopyGeneratedData(mFolder, {"data/gui/start_end", "data/gui/quest_icons"});
        mLayout = file::FileManager::Instance()->OpenImageContainer(L"data/gui/start_end");
        mIcons = file::FileManager::Instance()->OpenImageContainer(L"data/gui/quest_icons");
        ASSERT_NE(mLayout, nullptr);
        ASSERT_NE(mIcons, nullptr);
    }

    /// The rectangle of the dialogs' layout element name.
    base::Rect Element(const std::wstring& name) const { return mLayout->GetImageInfo(name)->rect; }
    /// The rectangle of the icon layout's element name.
    base::Rect Icon(const std::wstring& name) const { return mIcons->GetImageInfo(name)->rect; }

    std::unique_ptr<file::ImageContainer> mLayout;
    std::unique_ptr<file::ImageContainer> mIcons;
    layer::Layer mRoot;
};

TEST_F(QuestCellTest, EachQuestKindHasItsIconAndNoOtherHasOne)
{
    const wchar_t* const icons[] = {L"any_chips",   L"red_chip", L"blue_chip",   L"green_chip", L"yellow_chip",
                                    L"any_figures", L"g_figure", L"line_figure", L"z_figure",   L"bomb_figure",
                                    L"any_bonus",   L"bomb",     L"lightning",   L"chain_bomb", L"chain_light",
                                    L"scores",      L"slot"};
    for (int kind = 0; kind < 17; ++kind)
    {
        SCOPED_TRACE(kind);
        const gui::LayoutLayer<layer::ImageLayer> icon = GetQuestIcon(mIcons.get(), kind);
        const std::unique_ptr<layer::ImageLayer> owned(icon.layer);
        ASSERT_NE(icon.layer, nullptr);
        ASSERT_NE(icon.info, nullptr);
        EXPECT_EQ(icon.info->name, std::wstring(L"quest_icon/") + icons[kind]);
        EXPECT_EQ(icon.layer->GetParent(), nullptr) << "not attached";
    }
    for (int kind : {-1, 17})
    {
        SCOPED_TRACE(kind);
        EXPECT_EQ(GetQuestIcon(mIcons.get(), kind).layer, nullptr);
    }
    EXPECT_EQ(GetQuestIcon(nullptr, 3).layer, nullptr) << "without the layout";
}

TEST_F(QuestCellTest, AFreshCellIsInvisibleWithItsIconInsideAndAnEmptyCountBelow)
{
    const base::Rect shape = Element(QuestCell::kStartCell);
    {
        QuestCell cell(mLayout.get(), mIcons.get(), &mRoot, QuestCell::kStartCell, 16);
        ASSERT_EQ(cell.GetCellLayer()->GetParent(), &mRoot);
        EXPECT_EQ(cell.GetCellLayer()->GetAlpha(), 0.0f);
        EXPECT_EQ(cell.GetCellLayer()->GetPosition().x, static_cast<float>(shape.x));
        EXPECT_EQ(cell.GetCellLayer()->GetPosition().y, static_cast<float>(shape.y));
        // The slot machine's icon where its layout has it, relative to the cell.
        ASSERT_NE(cell.GetIcon(), nullptr);
        EXPECT_EQ(cell.GetIcon()->GetParent(), cell.GetCellLayer());
        EXPECT_EQ(cell.GetIcon()->GetPosition().x, static_cast<float>(Icon(L"quest_icon/slot").x));
        EXPECT_EQ(cell.GetIcon()->GetPosition().y, static_cast<float>(Icon(L"quest_icon/slot").y));
        // The count: empty, in the lower middle of the cell.
        const layer::TextLayer* count = cell.GetCountText();
        EXPECT_EQ(count->GetParent(), cell.GetCellLayer());
        EXPECT_EQ(count->GetText(), L"");
        EXPECT_EQ(count->GetPosition().x, shape.w * 0.5f);
        EXPECT_EQ(count->GetPosition().y, shape.h * 0.75f);
    }
    EXPECT_TRUE(mRoot.GetChildren().empty()) << "the cell's layers go with it";

    const QuestCell none(mLayout.get(), mIcons.get(), &mRoot, QuestCell::kStartCell, 17);
    EXPECT_EQ(none.GetIcon(), nullptr) << "kind 17 has no icon";
}

TEST_F(QuestCellTest, ASummaryCellOfACompleteQuestBearsTheMarkInItsLowerRightCorner)
{
    const base::Rect shape = Element(QuestCell::kSummaryCell);
    const base::Rect mark = Element(L"end/complete");
    // Progress reaches the quest's target (the result caps it there), or falls short of it.
    const struct
    {
        unsigned progress;
        unsigned target;
        bool complete;
    } quests[] = {{5, 5, true}, {4, 5, false}, {0, 1, false}};
    for (const auto& quest : quests)
    {
        SCOPED_TRACE(testing::Message() << quest.progress << " of " << quest.target);
        const SummaryQuestCell cell(mLayout.get(), mIcons.get(), &mRoot, {quest.target, quest.progress, 1.0f, 2});
        EXPECT_EQ(cell.GetCellLayer()->GetPosition().y, static_cast<float>(shape.y));
        EXPECT_EQ(cell.IsComplete(), quest.complete);
        EXPECT_EQ(cell.GetCompleteMark() != nullptr, quest.complete);
        if (cell.GetCompleteMark() == nullptr)
            continue;
        EXPECT_EQ(cell.GetCompleteMark()->GetParent(), cell.GetCellLayer());
        EXPECT_EQ(cell.GetCompleteMark()->GetPosition().x, static_cast<float>(shape.w - mark.w));
        EXPECT_EQ(cell.GetCompleteMark()->GetPosition().y, static_cast<float>(shape.h - mark.h));
    }
}

} // namespace
