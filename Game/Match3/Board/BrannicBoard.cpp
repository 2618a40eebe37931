#include "Game/Match3/Board/BrannicBoard.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/WFormat.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Math/Random.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/Image.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/Render.h"
#include "Core/Widget/MouseCapture.h"
#include "Framework/GuiDefaults.h"
#include "Game/Match3/Chips/BonusTargetList.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Chips/GameFieldListener.h"
#include "Game/Match3/Common/LoadScene.h"
#include "Game/Match3/Common/NextRandom.h"
#include "Game/Match3/Effects/ParticlesController.h"
#include "Game/Match3/Path/PathArrows.h"
#include "Game/Match3/Path/PathExecutor.h"

using match3::CellCoord;

namespace
{

/// The layout elements of a picture and of its centre marker.
struct ArtNames
{
    const wchar_t* image;
    const wchar_t* marker;
};

/// Colours 1..4.
constexpr ArtNames kChipNames[BrannicBoard::kKindCount] = {
    {L"field/chips/red_chip", L"field/chips/red_c"},
    {L"field/chips/blue_chip", L"field/chips/blue_c"},
    {L"field/chips/green_chip", L"field/chips/green_c"},
    {L"field/chips/yellow_chip", L"field/chips/yellow_c"},
};
/// Bonus kinds 1..4.
constexpr ArtNames kBonusNames[BrannicBoard::kKindCount] = {
    {L"field/bomb", L"field/bomb_c"},
    {L"field/lightning", L"field/lightning_c"},
    {L"field/chain_bomb", L"field/chain_bomb_c"},
    {L"field/chain_light", L"field/chain_light_c"},
};
/// The crust effects of colours 1..4: beneath the chips, then above everything.
constexpr const char* kCrusts[BrannicBoard::kKindCount][2] = {{"red_crust_a", "red_crust_b"},
                                                              {"blue_crust_a", "blue_crust_b"},
                                                              {"green_crust_a", "green_crust_b"},
                                                              {"yellow_crust_a", "yellow_crust_b"}};

/// Seconds between the pop-ins of neighbouring diagonals.
constexpr float kDropInStep = 0.07f;
/// Seconds between the idle trails of single chips, and between idle sweeps.
constexpr float kTrailMin = 1.0f;
constexpr float kTrailMax = 2.0f;
constexpr float kSweepMin = 5.0f;
constexpr float kSweepMax = 10.0f;
/// Seconds between the trails of neighbouring diagonals of a sweep.
constexpr float kSweepStep = 0.1f;
/// The number of the first lightning scene, "2_la" (two cells long).
constexpr int kFirstLightningScene = 2;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

BrannicBoard::BrannicBoard()
{
    mHitLayer.SetHitTestListener(&GetHitTestListener());
    GetBoardLayer().AddChild(&mHitLayer);
    // The figures and the chips only draw: presses on them belong to the hit layer beneath.
    mShapes.SetHitTestable(false);
    mChipLayer.SetHitTestable(false);
}

BrannicBoard::~BrannicBoard()
{
    layer::Layer& board = GetBoardLayer();
    board.RemoveChild(&mChipLayer);
    board.RemoveChild(&mHitLayer);
    board.RemoveChild(mArrows.get());
    board.RemoveChild(&mShapes);
    mArrows.reset();
    for (int i = 0; i <= kKindCount; ++i)
    {
        mChipArt[i].image.reset();
        mBonusArt[i].image.reset();
    }
    mExecutors.clear();
    for (resource::ResourcePtr& scene : mLightningScenes)
        scene.Reset();
    DeleteChips();
}

// ---------------------------------------------------------------------------------------------
// Set-up

OBResultEnum BrannicBoard::Init(GameFieldListener* field, unsigned cols, unsigned rows, const std::vector<int>& colours,
                                file::ImageContainer* layout)
{
    mField = field;
    mTrailTimer = math::RandomFloat(kTrailMin, kTrailMax);
    mSweepInterval = math::RandomFloat(kSweepMin, kSweepMax);
    mColours = colours;
    if (layout == nullptr || cols < 2 || rows < 2)
    {
        OB_LOG(L"A board of %d x %d cells cannot be set up from %s\n", static_cast<int>(cols), static_cast<int>(rows),
               std::wstring(layout != nullptr ? L"its layout" : L"no layout"));
        return OB_FAIL;
    }
    for (int i = 0; i < kKindCount; ++i)
    {
        if (LoadChipImage(layout, kChipNames[i].image, kChipNames[i].marker, mChipArt[i + 1]) != OB_OK ||
            LoadChipImage(layout, kBonusNames[i].image, kBonusNames[i].marker, mBonusArt[i + 1]) != OB_OK)
            return OB_FAIL;
    }
    math::Vector3 origin;
    math::Vector3 pitch;
    if (LoadGrid(layout, cols, rows, origin, pitch) != OB_OK)
        return OB_FAIL;
    mHitPitch = {pitch.x, pitch.y};
    GetBoardLayer().AddChild(&mShapes);
    GetBoardLayer().AddChild(&mChipLayer);
    if (const OBResultEnum made = CreateCells(cols, rows, origin, pitch); made != OB_OK)
        return made;
    PlaceHitLayer();
    if (const OBResultEnum made = mShapes.Init(this, layout); made != OB_OK)
        return made;
    std::unique_ptr<render::Image> arrow;
    if (gui::GuiDefaults::GetRender()->CreateImage(L"field/arrow/arrow", layout, arrow, nullptr) != OB_OK)
    {
        OB_LOG(L"The path arrow 'field/arrow/arrow' cannot be made\n");
        return OB_FAIL;
    }
    mArrows = std::make_unique<PathArrows>();
    mArrows->Init(std::move(arrow), cols * rows - 1);
    GetBoardLayer().AddChild(mArrows.get());
    mBonusTargets.Init(this);
    if (const OBResultEnum loaded = LoadLightningScenes(); loaded != OB_OK)
        return loaded;
    mReshuffle.Init(this);
    return OB_OK;
}

void BrannicBoard::PlaceHitLayer()
{
    const math::Vector3& origin = GetOrigin();
    const math::Vector3& pitch = GetPitch();
    mHitLayer.SetPosition({origin.x - 1.5f * pitch.x, origin.y - 1.5f * pitch.y, 0.0f});
    mHitLayer.SetRect(0.0f, 0.0f, static_cast<float>(GetCols() + 2) * pitch.x,
                      static_cast<float>(GetRows() + 2) * pitch.y);
}

OBResultEnum BrannicBoard::LoadChipImage(file::ImageContainer* layout, const std::wstring& imageName,
                                         const std::wstring& markerName, ChipArt& art)
{
    render::Render* render = gui::GuiDefaults::GetRender();
    base::ImageInfo info;
    if (render == nullptr || render->CreateImage(imageName, layout, art.image, &info) != OB_OK)
    {
        OB_LOG(L"The chip picture '%s' cannot be made\n", imageName);
        art.image.reset();
        return OB_FAIL;
    }
    const base::ImageInfo* marker = layout->GetImageInfo(markerName);
    if (marker == nullptr)
    {
        OB_LOG(L"The layout has no marker '%s'\n", markerName);
        return OB_FAIL;
    }
    art.offset = {static_cast<float>(info.rect.x - marker->rect.x), static_cast<float>(info.rect.y - marker->rect.y),
                  0.0f};
    return OB_OK;
}

OBResultEnum BrannicBoard::LoadGrid(file::ImageContainer* layout, unsigned cols, unsigned rows, math::Vector3& origin,
                                    math::Vector3& pitch) const
{
    const base::ImageInfo* first = layout->GetImageInfo(L"field/chips/l_t");
    const base::ImageInfo* last = layout->GetImageInfo(L"field/chips/r_b");
    if (first == nullptr || last == nullptr)
    {
        OB_LOG(L"The layout has no grid markers 'field/chips/l_t' and 'field/chips/r_b'\n");
        return OB_FAIL;
    }
    origin = {static_cast<float>(first->rect.x), static_cast<float>(first->rect.y), 0.0f};
    pitch = {static_cast<float>(last->rect.x - first->rect.x) / static_cast<float>(cols - 1),
             static_cast<float>(last->rect.y - first->rect.y) / static_cast<float>(rows - 1), 0.0f};
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Board hooks

void BrannicBoard::OnPathCellAdded(int col, int row)
{
    if (mArrows != nullptr)
        mArrows->AddPoint(GetCellCentre({col, row}));
}

void BrannicBoard::OnPathCellRemoved()
{
    if (mArrows != nullptr)
        mArrows->RemoveLastPoint();
}

OBResultEnum BrannicBoard::FillChips()
{
    for (int col = 0; col < static_cast<int>(GetCols()); ++col)
    {
        for (int row = 0; row < static_cast<int>(GetRows()); ++row)
        {
            BrannicChip* chip = nullptr;
            if (const OBResultEnum made = CreateChip(chip); made != OB_OK)
                return made;
            chip->GetLayer().SetPosition(GetCellCentre({col, row}));
            chip->GetLayer().SetAlpha(0.0f);
            GetCell({col, row}).chip = chip;
        }
    }
    return OB_OK;
}

void BrannicBoard::MarkBonusArea(int kind, const CellCoord& cell, bool attract, BonusTargetList& list)
{
    mBonusTargets.Build(kind, cell, list);
    match3::Cell* bonusCell = FindCell(cell);
    if (!attract || bonusCell == nullptr || list.areas.empty())
        return;
    for (const CellCoord& target : list.areas.front().cells)
    {
        if (BrannicChip* chip = GetChipAt(target))
            chip->AddAttractor(GetCell(target).centre, bonusCell);
    }
}

void BrannicBoard::UnmarkBonusArea(const BonusTargetList& list)
{
    if (list.areas.empty() || list.areas.front().cells.empty())
        return;
    const std::vector<CellCoord>& cells = list.areas.front().cells;
    match3::Cell* bonusCell = FindCell(cells.front());
    for (const CellCoord& target : cells)
    {
        if (BrannicChip* chip = GetChipAt(target))
            chip->RemoveAttractor(bonusCell);
    }
}

void BrannicBoard::FireBonusAt(const CellCoord& cell)
{
    BrannicChip* chip = GetChipAt(cell);
    if (chip == nullptr || !chip->IsBonus())
    {
        OB_LOG(L"Cell (%d, %d) holds no bonus chip to fire\n", cell.col, cell.row);
        return;
    }
    chip->ShowBonusArea(cell);
    auto executor = std::make_unique<PathExecutor>();
    executor->Start(this, &cell, 1);
    mExecutors.push_back(std::move(executor));
}

// ---------------------------------------------------------------------------------------------
// Update

OBResultEnum BrannicBoard::OnUpdate(float dt)
{
    if (mArrows != nullptr)
    {
        if (const OBResultEnum updated = mArrows->Update(dt); updated != OB_OK)
            return updated;
    }
    UpdateExecutors(dt);
    if (const OBResultEnum updated = UpdateChips(dt); updated != OB_OK)
        return updated;
    mShapes.Update(dt);
    UpdateIdleEffects(dt);
    CheckDropIn();
    if (!mReshuffle.IsDone())
    {
        mReshuffle.Update(dt);
        if (mReshuffle.IsDone())
        {
            if (mField != nullptr)
                mField->OnReshuffleDone();
            RebuildGroups();
        }
    }
    return OB_OK;
}

void BrannicBoard::UpdateExecutors(float dt)
{
    if (mExecutors.empty())
        return;
    mSweepTime = 0.0f;
    for (std::size_t i = 0; i < mExecutors.size();)
    {
        mExecutors[i]->Update(dt);
        if (mExecutors[i]->IsFinished())
            mExecutors.erase(mExecutors.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (!mExecutors.empty())
        return;
    ClearBonusTransforms();
    RebuildGroups();
    if (mField != nullptr)
        mField->CheckAfterMove(mInputLocked);
    ResumeHeldPress();
}

void BrannicBoard::ResumeHeldPress()
{
    // A press held over a locked end of the move is not resumed: the field has taken the board.
    if (!mHeld || mInputLocked || !IsInside(mPressCell))
        return;
    match3::ChipPath& path = GetPath();
    path.Start(mPressCell.col, mPressCell.row);
    if (mCurrentCell != mPressCell)
        path.DragTo(mCurrentCell.col, mCurrentCell.row);
    mShapes.RecogniseFigures(path.GetCells(), path.GetLength());
}

OBResultEnum BrannicBoard::UpdateChips(float dt)
{
    Chips& chips = MutableChips();
    for (std::size_t i = 0; i < chips.size();)
    {
        auto* chip = static_cast<BrannicChip*>(chips[i].get());
        if (const OBResultEnum updated = chip->Update(dt); updated != OB_OK)
            return updated;
        if (chip->IsShrunkOut())
            chips.erase(chips.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return OB_OK;
}

void BrannicBoard::UpdateIdleEffects(float dt)
{
    if (!mExecutors.empty() || mPaused || mDroppingIn || !mReshuffle.IsDone() || GetChips().empty())
        return;
    if (math::StepTowards(mTrailTimer, dt, 0.0f))
    {
        mTrailTimer = math::RandomFloat(kTrailMin, kTrailMax);
        const int col = static_cast<int>(NextRandom() % GetCols());
        const int row = static_cast<int>(NextRandom() % GetRows());
        if (BrannicChip* chip = GetChipAt({col, row}))
            chip->PlayTrail(0.0f, false);
    }
    if (IsCaptured())
        return;
    mSweepTime += dt;
    if (mSweepTime <= mSweepInterval)
        return;
    mSweepTime = 0.0f;
    mSweepInterval = math::RandomFloat(kSweepMin, kSweepMax);
    PlaySweep(static_cast<int>(NextRandom() & 3u));
}

void BrannicBoard::PlaySweep(int corner)
{
    const int cols = static_cast<int>(GetCols());
    const int rows = static_cast<int>(GetRows());
    for (int col = 0; col < cols; ++col)
    {
        for (int row = 0; row < rows; ++row)
        {
            BrannicChip* chip = GetChipAt({col, row});
            if (chip == nullptr)
                continue;
            // The diagonal's distance from the corner the wave starts in.
            const int distances[4] = {col + row, cols - 1 - col + row, rows - 1 - row + col,
                                      cols + rows - 2 - col - row};
            chip->PlayTrail(kSweepStep * static_cast<float>(distances[corner]), true);
        }
    }
}

void BrannicBoard::CheckDropIn()
{
    if (!mDroppingIn)
        return;
    for (const auto& chip : GetChips())
    {
        if (static_cast<const BrannicChip*>(chip.get())->IsPoppingIn())
            return;
    }
    mDroppingIn = false;
    if (mField != nullptr)
        mField->ShowStartText();
}

// ---------------------------------------------------------------------------------------------
// Chips

OBResultEnum BrannicBoard::CreateChip(BrannicChip*& out)
{
    out = nullptr;
    if (mColours.empty())
    {
        if (!mColoursReported)
            OB_LOG(L"The level has no chip colour; no chip can be made\n");
        mColoursReported = true;
        return OB_FAIL;
    }
    const int colour = mColours[NextRandom() % mColours.size()];
    const ChipArt* art = FindArt(mChipArt, colour);
    if (art == nullptr || art->image == nullptr)
    {
        OB_LOG(L"Colour %d has no chip picture; no chip can be made\n", colour);
        return OB_FAIL;
    }
    auto chip = std::make_unique<BrannicChip>();
    chip->Init(this, art->image.get(), art->offset, colour);
    mChipLayer.AddChild(&chip->GetLayer());
    out = chip.get();
    MutableChips().push_back(std::move(chip));
    return OB_OK;
}

void BrannicBoard::OnChipDestroyed(BrannicChip* chip)
{
    if (mField == nullptr || chip == nullptr)
        return;
    if (chip->IsBonus())
    {
        mField->OnBonusUsed(chip->GetBonusKind());
        return;
    }
    const int colour = chip->GetColour();
    if (colour >= 1 && colour <= kKindCount)
    {
        const math::Vector2 position{chip->GetPosition().x, chip->GetPosition().y};
        if (ParticlesController* under = mField->GetUnderBoardEffects())
            under->SpawnNamed(kCrusts[colour - 1][0], position, nullptr);
        layer::ParticlesLayer* over = nullptr;
        ParticlesController* overlay = mField->GetOverlayEffects();
        if (overlay != nullptr && overlay->SpawnNamed(kCrusts[colour - 1][1], position, &over) == OB_OK)
            over->GetEmitter()->SetRandomMode(1);
    }
    mField->OnChipCollected(colour);
}

void BrannicBoard::OnPathChipCollected()
{
    mShapes.OnChipCollected();
}

void BrannicBoard::DropInChips()
{
    mDroppingIn = true;
    for (int col = 0; col < static_cast<int>(GetCols()); ++col)
    {
        for (int row = 0; row < static_cast<int>(GetRows()); ++row)
        {
            if (BrannicChip* chip = GetChipAt({col, row}))
                chip->PopIn(static_cast<float>(col + row) * kDropInStep);
        }
    }
}

void BrannicBoard::StopChipTrails()
{
    for (const auto& chip : GetChips())
        static_cast<BrannicChip*>(chip.get())->StopSparkle();
}

void BrannicBoard::PlaceBonus(const CellCoord& cell, int kind, bool confirm)
{
    BrannicChip* chip = GetChipAt(cell);
    const ChipArt* art = FindArt(mBonusArt, kind);
    if (chip == nullptr || art == nullptr)
    {
        OB_LOG(L"No bonus of kind %d can be placed at (%d, %d)\n", kind, cell.col, cell.row);
        return;
    }
    chip->SetBecomingBonus(true);
    chip->BeginBonusTransform(art->image.get(), art->offset, kind);
    if (confirm)
        chip->MarkForRemoval();
}

void BrannicBoard::ClearBonusTransforms()
{
    for (const auto& chip : GetChips())
        static_cast<BrannicChip*>(chip.get())->ClearBonusTransform();
}

// ---------------------------------------------------------------------------------------------
// Path

void BrannicBoard::DragPathTo(const CellCoord& cell)
{
    match3::ChipPath& path = GetPath();
    path.DragTo(cell.col, cell.row);
    mShapes.RecogniseFigures(path.GetCells(), path.GetLength());
}

void BrannicBoard::ReleasePath()
{
    match3::ChipPath& path = GetPath();
    const unsigned length = path.GetLength();
    if (IsExecuting() || mInputLocked)
        return;
    if (length >= 3)
    {
        mShapes.OnPathReleased(path.GetCells(), length);
        auto executor = std::make_unique<PathExecutor>();
        executor->Start(this, path.GetCells(), length);
        mExecutors.push_back(std::move(executor));
        if (mField != nullptr)
            mField->OnMoveMade();
    }
    else
    {
        mShapes.Clear();
    }
    path.Clear(length < 3);
}

void BrannicBoard::CancelPath()
{
    GetPath().Clear(false);
    mShapes.Clear();
}

// ---------------------------------------------------------------------------------------------
// Pointer

match3::CellCoord BrannicBoard::CellAt(const math::Vector3& point) const
{
    // Before Init there is no grid: every point lies outside the board and its margin.
    if (mHitPitch.x <= 0.0f || mHitPitch.y <= 0.0f)
        return {-2, -2};
    return {static_cast<int>(point.x / mHitPitch.x) - 1, static_cast<int>(point.y / mHitPitch.y) - 1};
}

OBResultEnum BrannicBoard::OnMouseDown(const math::Vector3& point, int button)
{
    SetCaptureOnPress(IsInside(CellAt(point)));
    return Board::OnMouseDown(point, button);
}

void BrannicBoard::FillCapture(const math::Vector3& point, widget::MouseCapture& capture)
{
    capture.Set(this, &mHitLayer, point, false);
}

OBResultEnum BrannicBoard::OnWidgetMouseDown(const math::Vector3& point, int /*button*/)
{
    mPressCell = CellAt(point);
    mCurrentCell = mPressCell;
    if (IsExecuting() || mInputLocked)
    {
        mHeld = true;
        return OB_OK;
    }
    if (IsInside(mPressCell))
        GetPath().Start(mPressCell.col, mPressCell.row);
    return OB_OK;
}

OBResultEnum BrannicBoard::OnWidgetMouseMove(const math::Vector3& point)
{
    mCurrentCell = CellAt(point);
    return OB_OK;
}

OBResultEnum BrannicBoard::OnCaptureMouseDrag(widget::MouseCapture& /*capture*/, const math::Vector3& point)
{
    const CellCoord cell = CellAt(point);
    if (mInputLocked || !IsInsideMargin(cell) || cell == mCurrentCell)
        return OB_OK;
    mCurrentCell = cell;
    if (!IsExecuting())
        DragPathTo(cell);
    return OB_OK;
}

OBResultEnum BrannicBoard::OnCaptureMouseUp(widget::MouseCapture& capture, const math::Vector3& point, int button)
{
    const OBResultEnum released = Board::OnCaptureMouseUp(capture, point, button);
    mHeld = false;
    mSweepTime = 0.0f;
    ReleasePath();
    return released;
}

// ---------------------------------------------------------------------------------------------
// Art and lookups

render::Image* BrannicBoard::GetChipImage(int colour) const
{
    const ChipArt* art = FindArt(mChipArt, colour);
    return art != nullptr ? art->image.get() : nullptr;
}

math::Vector3 BrannicBoard::GetChipOffset(int colour) const
{
    const ChipArt* art = FindArt(mChipArt, colour);
    return art != nullptr ? art->offset : math::Vector3();
}

render::Image* BrannicBoard::GetBonusImage(int kind) const
{
    const ChipArt* art = FindArt(mBonusArt, kind);
    return art != nullptr ? art->image.get() : nullptr;
}

math::Vector3 BrannicBoard::GetBonusOffset(int kind) const
{
    const ChipArt* art = FindArt(mBonusArt, kind);
    return art != nullptr ? art->offset : math::Vector3();
}

BrannicChip* BrannicBoard::GetChipAt(const CellCoord& cell)
{
    const match3::Cell* record = FindCell(cell);
    return record != nullptr ? static_cast<BrannicChip*>(record->chip) : nullptr;
}

bool BrannicBoard::DrawCellWhere(const std::function<bool(const match3::Cell&, const BrannicChip*)>& test,
                                 CellCoord& out)
{
    std::vector<CellCoord> passed;
    for (int col = 0; col < static_cast<int>(GetCols()); ++col)
    {
        for (int row = 0; row < static_cast<int>(GetRows()); ++row)
        {
            const match3::Cell& record = GetCell({col, row});
            if (test(record, static_cast<const BrannicChip*>(record.chip)))
                passed.push_back({col, row});
        }
    }
    if (passed.empty())
        return false;
    out = passed[NextRandom() % passed.size()];
    return true;
}

const resource::ResourcePtr& BrannicBoard::GetLightningScene(int number) const
{
    static const resource::ResourcePtr kNone;
    const int index = number - kFirstLightningScene;
    if (index < 0 || index >= static_cast<int>(mLightningScenes.size()))
        return kNone;
    return mLightningScenes[static_cast<std::size_t>(index)];
}

OBResultEnum BrannicBoard::LoadLightningScenes()
{
    for (std::size_t i = 0; i < mLightningScenes.size(); ++i)
    {
        const std::wstring name =
            base::WFormat(L"data/scene/%d_la.scn").Arg(static_cast<int>(i) + kFirstLightningScene).GetResult();
        resource::ResourcePtr scene;
        if (const OBResultEnum loaded = LoadScene(name, scene); loaded != OB_OK)
            return loaded;
        mLightningScenes[i] = scene;
    }
    return OB_OK;
}

const BrannicBoard::ChipArt* BrannicBoard::FindArt(const ChipArt* table, int index)
{
    return index >= 1 && index <= kKindCount ? &table[index] : nullptr;
}
