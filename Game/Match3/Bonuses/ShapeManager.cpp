#include "Game/Match3/Bonuses/ShapeManager.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/WFormat.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Framework/GuiDefaults.h"
#include "Game/Match3/Bonuses/Shape.h"
#include "Game/Match3/Bonuses/ShapePanel.h"
#include "Game/Match3/Chips/BoardServices.h"
#include "Game/Match3/Chips/GameFieldListener.h"
#include "Game/Match3/Grid/Board.h"

#include <algorithm>
#include <string_view>

using match3::CellCoord;

namespace
{

/// The figures by their steps: U up, R right, D down, L left; every chain of three steps that
/// never turns back is here.
struct FigureChains
{
    int type;
    std::string_view chains;
};
constexpr FigureChains kFigures[] = {
    {2, "UUU RRR DDD LLL"},
    {4, "URD ULD RUL RDL DRU DLU LUR LDR"},
    {3, "URU ULU RUR RDR DRD DLD LUL LDL"},
    {1, "UUR UUL URR ULL RUU RRU RRD RDD DRR DDR DDL DLL LUU LDD LLU LLD"},
};

/// The step of letter.
ShapeManager::Step StepOf(char letter)
{
    switch (letter)
    {
    case 'U':
        return {0, -1};
    case 'R':
        return {1, 0};
    case 'D':
        return {0, 1};
    default:
        return {-1, 0};
    }
}

/// The step from one cell to the next.
ShapeManager::Step Between(const CellCoord& from, const CellCoord& to)
{
    return {to.col - from.col, to.row - from.row};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ShapeManager::ShapeManager() = default;

ShapeManager::~ShapeManager() = default;

// ---------------------------------------------------------------------------------------------
// Set-up

OBResultEnum ShapeManager::Init(BoardServices* board, file::ImageContainer* layout)
{
    mBoard = board;
    BuildFigureTable();
    render::Render* render = gui::GuiDefaults::GetRender();
    for (int index = 0; index < kSquareImageCount; ++index)
    {
        const std::wstring name = base::WFormat(L"field/figure_chees_%d").Arg(index + 1).GetResult();
        std::unique_ptr<render::Image>& image = mSquareImages[static_cast<std::size_t>(index)];
        if (render == nullptr || render->CreateImage(name, layout, image, nullptr) != OB_OK)
        {
            OB_LOG(L"The figure square '%s' cannot be made\n", name);
            image.reset();
            return OB_FAIL;
        }
    }
    return OB_OK;
}

const ShapeManager::FigureTable& ShapeManager::BuildFigureTable()
{
    static const FigureTable table = []
    {
        FigureTable built;
        for (const FigureChains& figure : kFigures)
        {
            for (std::size_t at = 0; at + 3 <= figure.chains.size(); at += 4)
                built[StepOf(figure.chains[at])][StepOf(figure.chains[at + 1])][StepOf(figure.chains[at + 2])] =
                    figure.type;
        }
        return built;
    }();
    return table;
}

int ShapeManager::FindFigure(const CellCoord* cells)
{
    const FigureTable& table = BuildFigureTable();
    const auto first = table.find(Between(cells[0], cells[1]));
    if (first == table.end())
        return 0;
    const auto second = first->second.find(Between(cells[1], cells[2]));
    if (second == first->second.end())
        return 0;
    const auto third = second->second.find(Between(cells[2], cells[3]));
    return third != second->second.end() ? third->second : 0;
}

GameFieldListener* ShapeManager::Field() const
{
    return mBoard != nullptr ? mBoard->GetField() : nullptr;
}

ShapePanel* ShapeManager::Panel() const
{
    return Field() != nullptr ? Field()->GetShapePanel() : nullptr;
}

render::Image* ShapeManager::GetSquareImage(int index) const
{
    return index >= 0 && index < kSquareImageCount ? mSquareImages[static_cast<std::size_t>(index)].get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Recognition

void ShapeManager::RecogniseFigures(const CellCoord* cells, unsigned count)
{
    Clear();
    if (count <= 3 || Field() == nullptr)
        return;
    const std::vector<int> available = Field()->GetAvailableFigures();
    int gap = 0;
    int made = 0;
    for (unsigned at = 0; at + 4 <= count;)
    {
        const int type = FindFigure(cells + at);
        if (type == 0 || std::find(available.begin(), available.end(), type) == available.end())
        {
            ++gap;
            ++at;
            continue;
        }
        auto shape = std::make_unique<Shape>();
        shape->Init(mSquareImages[static_cast<std::size_t>(made % kSquareImageCount)].get(), type);
        ++made;
        for (int square = 0; square < Shape::kSquareCount; ++square)
            shape->AddSquare(square, mBoard->GetGrid().GetCellCentre(cells[at + static_cast<unsigned>(square)]));
        if (gap > 0)
            mRecognised.push_back({gap, nullptr});
        gap = 0;
        AddChild(shape.get());
        mRecognised.push_back({Shape::kSquareCount, std::move(shape)});
        at += Shape::kSquareCount;
    }
}

void ShapeManager::Clear()
{
    mRecognised.clear();
}

// ---------------------------------------------------------------------------------------------
// Release and flight

void ShapeManager::OnPathReleased(const CellCoord* cells, unsigned count)
{
    ShapePanel* panel = Panel();
    std::vector<int> kinds;
    for (const Entry& entry : mRecognised)
    {
        if (entry.shape == nullptr || panel == nullptr)
            continue;
        if (const int kind = panel->TakeBonusForFigure(entry.shape->GetType()); kind != 0)
            kinds.push_back(kind);
    }
    const std::size_t first = count - std::min<std::size_t>(kinds.size(), count);
    for (std::size_t i = 0; i < kinds.size() && first + i < count; ++i)
        mBoard->PlaceBonus(cells[first + i], kinds[i], false);
    // A figure of an earlier path still waiting for its chips has been counted already: it
    // leaves now rather than being lost.
    for (Entry& entry : mQueue)
    {
        if (entry.shape != nullptr)
            Launch(std::move(entry.shape));
    }
    mQueue = std::move(mRecognised);
    mRecognised.clear();
    mCounter = 0;
}

void ShapeManager::OnChipCollected()
{
    ++mCounter;
    if (mQueue.empty() || mQueue.front().cells > mCounter)
        return;
    Entry front = std::move(mQueue.front());
    mQueue.erase(mQueue.begin());
    mCounter -= front.cells;
    if (front.shape != nullptr)
        Launch(std::move(front.shape));
}

void ShapeManager::Launch(std::unique_ptr<Shape> shape)
{
    ShapePanel* panel = Panel();
    const int type = shape->GetType();
    if (panel != nullptr)
    {
        const math::Vector3 size = panel->GetSquareSize(type);
        const float scale = shape->GetImageWidth() > 0.0f && shape->GetImageHeight() > 0.0f
                                ? (size.y / shape->GetImageHeight() + size.x / shape->GetImageWidth()) * 0.5f
                                : 1.0f;
        shape->FlyTo(panel->GetFigureCentre(type), scale);
        mFlying.push_back(std::move(shape));
    }
    if (GameFieldListener* field = Field())
        field->OnFigureCollected(type);
}

void ShapeManager::Update(float dt)
{
    ShapePanel* panel = Panel();
    for (std::size_t i = 0; i < mFlying.size();)
    {
        Shape& shape = *mFlying[i];
        shape.Update(dt);
        if (!shape.IsFinished())
        {
            ++i;
            continue;
        }
        if (panel != nullptr)
            panel->AddFigure(shape.GetType());
        mFlying.erase(mFlying.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
