#include "Tests/Game/Support/BoardRig.h"

#include "Tests/Game/Support/BoardScript.h"

#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Math/Random.h"
#include "Core/Render/ParticleSystem.h"
#include "Framework/GuiDefaults.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Grid/ChipGroup.h"
#include "Tests/Support/ParticleFixtures.h"
#include "Tests/Support/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace test
{

namespace
{

constexpr char kColourLetters[] = "?RBGY";

/// "(col, row)".
std::string Name(const match3::CellCoord& cell)
{
    std::ostringstream name;
    name << "(" << cell.col << ", " << cell.row << ")";
    return name.str();
}

/// Writes the test's own interface layout, scenes, lightning picture and (when asked) effects.
void WriteOwnData(const TempFolder& folder, const BoardRig::Options& options)
{
    WriteInterfaceLayout(folder, options.geometry);
    if (options.scenes)
        WriteLightningScenes(folder);
    if (options.lightning)
        WriteLightningPicture(folder);
    if (options.effects)
        WriteBoardEffects(folder);
}

/// Copies the interface layout, the scenes and the effects of the data set at root.
void CopyDataSet(const TempFolder& folder, const std::filesystem::path& root)
{
    for (const char* part : {"data/gui/interface", "data/scene", "data/fx"})
    {
        const std::filesystem::path target = folder.Path() / part;
        std::filesystem::remove_all(target);
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy(root / part, target, std::filesystem::copy_options::recursive);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

BoardRig::BoardRig(const TempFolder& folder) : BoardRig(folder, Options())
{
}

BoardRig::BoardRig(const TempFolder& folder, const Options& options)
    : mRender(options.render != nullptr ? options.render : &mRecording), mEffects(options.effects)
{
    *math::RandomSeed() = 0;
    if (!options.dataRoot.empty())
        CopyDataSet(folder, options.dataRoot);
    else
        WriteOwnData(folder, options);
    if (options.effects)
    {
        render::ParticleSystem::Instance()->SetFolder("data/fx/");
        render::ParticleSystem::Instance()->Load("fx2", mRender);
    }
    gui::GuiDefaults::SetRender(mRender);
    const std::unique_ptr<file::ImageContainer> layout =
        file::FileManager::Instance()->OpenImageContainer(L"data/gui/interface");
    mBoard = std::make_unique<BrannicBoard>();
    mField.board = mBoard.get();
    mField.availableFigures = options.figures;
    mReady = mBoard->Init(&mField, options.geometry.cols, options.geometry.rows, options.colours, layout.get());
    if (mReady != OB_OK)
        return;
    if (options.panel)
    {
        mPanel = std::make_unique<ShapePanel>();
        mField.shapePanel = mPanel.get();
        mReady = mPanel->Init(&mField, layout.get());
        if (mReady != OB_OK)
            return;
    }
    mBoard->DropInChips();
    for (int frame = 0; frame < 200 && mBoard->IsDroppingIn(); ++frame)
        Step(0.05f);
}

BoardRig::~BoardRig()
{
    mBoard.reset();
    mField.shapePanel = nullptr;
    mPanel.reset();
    if (mEffects)
        ReleaseParticleAtlases();
    gui::GuiDefaults::SetRender(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Painting and pictures

void BoardRig::Paint(const std::vector<std::string>& rows)
{
    PaintBoard(*mBoard, rows);
}

std::vector<std::string> BoardRig::Picture()
{
    std::vector<std::string> rows;
    for (int row = 0; row < static_cast<int>(mBoard->GetRows()); ++row)
    {
        std::string line;
        for (int col = 0; col < static_cast<int>(mBoard->GetCols()); ++col)
        {
            const BrannicChip* chip = mBoard->GetChipAt({col, row});
            if (chip == nullptr)
                line += '.';
            else if (chip->IsBonus())
                line += static_cast<char>('0' + chip->GetBonusKind());
            else
                line += chip->GetColour() >= 1 && chip->GetColour() <= 4 ? kColourLetters[chip->GetColour()] : '?';
        }
        rows.push_back(line);
    }
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Playing

void BoardRig::Step(float dt, int frames)
{
    for (int frame = 0; frame < frames; ++frame)
    {
        mBoard->Update(dt);
        mField.Update(dt);
        if (mPanel != nullptr)
            mPanel->Update(dt);
    }
}

bool BoardRig::Settle(float dt, int maxFrames, int* frames)
{
    for (int frame = 0; frame <= maxFrames; ++frame)
    {
        bool busy = mBoard->IsExecuting() || !mBoard->GetReshuffleWave().IsDone();
        for (const auto& held : mBoard->GetChips())
        {
            const auto* chip = static_cast<const BrannicChip*>(held.get());
            busy = busy || chip->IsRemoving() || chip->IsTurningIntoBonus();
        }
        if (!busy)
            return true;
        Step(dt);
        if (frames != nullptr)
            ++*frames;
    }
    return false;
}

void BoardRig::Drag(const std::vector<match3::CellCoord>& cells)
{
    if (cells.empty())
        return;
    match3::ChipPath& path = mBoard->GetPath();
    path.Start(cells.front().col, cells.front().row);
    for (std::size_t i = 1; i < cells.size(); ++i)
        mBoard->DragPathTo(cells[i]);
}

void BoardRig::Play(const std::vector<match3::CellCoord>& cells)
{
    Drag(cells);
    mBoard->ReleasePath();
}

std::vector<match3::CellCoord> BoardRig::FindMove(unsigned& seed)
{
    return FindBoardMove(*mBoard, seed);
}

// ---------------------------------------------------------------------------------------------
// Checks

std::vector<std::string> BoardRig::RestFaults()
{
    std::vector<std::string> faults;
    const std::size_t cells = static_cast<std::size_t>(mBoard->GetCols()) * mBoard->GetRows();
    if (mBoard->GetChips().size() != cells)
        faults.push_back("the board holds " + std::to_string(mBoard->GetChips().size()) + " chips");
    if (mBoard->IsExecuting())
        faults.push_back("an execution still runs");
    const std::vector<int>& colours = mBoard->GetColours();
    std::set<const match3::Chip*> seen;
    std::vector<std::string> groupsBefore;
    for (int col = 0; col < static_cast<int>(mBoard->GetCols()); ++col)
    {
        for (int row = 0; row < static_cast<int>(mBoard->GetRows()); ++row)
        {
            const match3::Cell& cell = mBoard->GetCell({col, row});
            const std::string name = Name({col, row});
            std::ostringstream groups;
            for (int i = 0; i < cell.groupCount; ++i)
                groups << cell.groups[i]->GetKind() << ":" << cell.groups[i]->GetSize() << " ";
            groupsBefore.push_back(groups.str());
            if (cell.falling != nullptr || cell.locked)
                faults.push_back(name + " is falling or locked");
            const auto* chip = static_cast<const BrannicChip*>(cell.chip);
            if (chip == nullptr)
            {
                faults.push_back(name + " holds no chip");
                continue;
            }
            if (!seen.insert(chip).second)
                faults.push_back(name + " holds a chip of another cell");
            if (chip->IsFalling() || std::fabs(chip->GetPosition().x - cell.centre.x) > 0.01f ||
                std::fabs(chip->GetPosition().y - cell.centre.y) > 0.01f)
                faults.push_back(name + "'s chip is not at rest at its centre");
            if (!chip->IsBonus() && std::find(colours.begin(), colours.end(), chip->GetColour()) == colours.end())
                faults.push_back(name + "'s chip has colour " + std::to_string(chip->GetColour()));
        }
    }
    mBoard->RebuildGroups();
    std::size_t index = 0;
    for (int col = 0; col < static_cast<int>(mBoard->GetCols()); ++col)
    {
        for (int row = 0; row < static_cast<int>(mBoard->GetRows()); ++row)
        {
            const match3::Cell& cell = mBoard->GetCell({col, row});
            std::ostringstream groups;
            for (int i = 0; i < cell.groupCount; ++i)
                groups << cell.groups[i]->GetKind() << ":" << cell.groups[i]->GetSize() << " ";
            if (groups.str() != groupsBefore[index++])
                faults.push_back(Name({col, row}) + "'s groups were not rebuilt");
        }
    }
    return faults;
}

std::vector<int> BoardRig::ColourCounts()
{
    std::vector<int> counts(5, 0);
    for (const auto& held : mBoard->GetChips())
    {
        const auto* chip = static_cast<const BrannicChip*>(held.get());
        const int colour = chip->IsBonus() ? 0 : chip->GetColour();
        if (colour >= 0 && colour <= 4)
            ++counts[static_cast<std::size_t>(colour)];
    }
    return counts;
}

} // namespace test
