#include "Tests/Game/Match3/Bonuses/BonusFixture.h"

#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BonusTarget.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Config/UpgradeTable.h"
#include "Tests/Game/Match3/Config/ConfigFixture.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cctype>

namespace test
{

namespace
{

/// The upgrade kind of bonus kind 1..4.
constexpr int kUpgradeOfBonus[] = {0, UpgradeTable::kBomb, UpgradeTable::kLightning, UpgradeTable::kChainedBomb,
                                   UpgradeTable::kChainedLightning};

} // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

void BonusFixture::SetUp()
{
    BoardFixture::SetUp();
    LevelSheets sheets;
    sheets.upgrades[4] = R"(name="lightning_val" base="4" up1="5" up2="6" up3="8" up4="10" up5="12")";
    sheets.upgrades[6] = R"(name="chained_lightning_val" base="4;3" up1="4;4" up2="5;4;3" up3="6" up4="" up5="7")";
    sheets.upgrades[8] = R"(name="bomb_val" base="4" up1="2" up2="8" up3="10" up4="12" up5="16")";
    sheets.upgrades[10] = R"(name="chained_bomb_val" base="4;3" up1="4;4" up2="5;4;3" up3="6;0" up4="8" up5="10")";
    mFolder.WriteFile("data/levels.xml", sheets.Text());
    tinyxml2::XMLDocument game;
    game.Parse(R"(<Game><Brannic stars_count_to_unlock_cluster="40"/></Game>)");
    ASSERT_EQ(mConfig.Load(game), OB_OK);
    GameConfig::SetCurrent(&mConfig);
    GameProfile::SetCurrent(&mProfile);
}

void BonusFixture::TearDown()
{
    GameConfig::SetCurrent(nullptr);
    GameProfile::SetCurrent(nullptr);
    BoardFixture::TearDown();
}

// ---------------------------------------------------------------------------------------------
// Helpers

BoardRig& BonusFixture::Rig(unsigned cols, unsigned rows)
{
    BoardRig::Options options;
    options.effects = true;
    options.geometry.cols = cols;
    options.geometry.rows = rows;
    return MakeRig(options);
}

BrannicChip& BonusFixture::PutBonus(int kind, const match3::CellCoord& cell)
{
    std::vector<std::string> rows = mRig->Picture();
    rows[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)] = static_cast<char>('0' + kind);
    mRig->Paint(rows);
    return *mRig->Board().GetChipAt(cell);
}

void BonusFixture::SetBonusLevel(int kind, int level)
{
    ASSERT_EQ(mProfile.SetUpgradeLevel(kUpgradeOfBonus[kind], level), OB_OK);
}

BonusFixture::Firing BonusFixture::Fire(const match3::CellCoord& cell, float dt,
                                        const std::function<void(float)>& eachFrame)
{
    BrannicBoard& board = mRig->Board();
    std::map<const BrannicChip*, match3::CellCoord> originals;
    for (int col = 0; col < static_cast<int>(board.GetCols()); ++col)
    {
        for (int row = 0; row < static_cast<int>(board.GetRows()); ++row)
            originals[board.GetChipAt({col, row})] = {col, row};
    }
    Firing firing;
    board.FireBonusAt(cell);
    const int frames = static_cast<int>(2.0f / dt);
    for (int frame = 1; frame <= frames && board.IsExecuting(); ++frame)
    {
        mRig->Step(dt);
        const float now = static_cast<float>(frame) * dt;
        for (const auto& held : board.GetChips())
        {
            const auto* chip = static_cast<const BrannicChip*>(held.get());
            const auto original = originals.find(chip);
            if (original == originals.end())
                continue;
            if (chip->IsRemoving())
                firing.removedAt.emplace(original->second, now);
            if (chip->IsPushedOut())
                firing.pushedAt.emplace(original->second, now);
        }
        if (eachFrame)
            eachFrame(now);
    }
    EXPECT_FALSE(board.IsExecuting());
    return firing;
}

std::vector<std::string> BonusFixture::Picture(const BonusTarget& area)
{
    const BrannicBoard& board = mRig->Board();
    std::vector<std::string> rows(board.GetRows(), std::string(board.GetCols(), '.'));
    const auto at = [&rows](const match3::CellCoord& cell) -> char&
    { return rows[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)]; };
    for (const match3::CellCoord& cell : area.cells)
        at(cell) = cell == area.origin ? 'O' : 'X';
    for (const match3::CellCoord& cell : area.pushCells)
    {
        if (board.IsInside(cell))
            at(cell) = at(cell) == '.' ? 'p' : static_cast<char>(std::tolower(at(cell)));
    }
    return rows;
}

std::set<match3::CellCoord> BonusFixture::OutsidePushes(const BonusTarget& area)
{
    std::set<match3::CellCoord> outside;
    for (const match3::CellCoord& cell : area.pushCells)
    {
        if (!mRig->Board().IsInside(cell))
            outside.insert(cell);
    }
    return outside;
}

} // namespace test
