#pragma once

#include "Core/Base/Result.h"
#include "Core/Layer/Layer.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Resource/ResourcePtr.h"
#include "Game/Match3/Board/ReshuffleWave.h"
#include "Game/Match3/Bonuses/BonusTargets.h"
#include "Game/Match3/Bonuses/ShapeManager.h"
#include "Game/Match3/Chips/BoardServices.h"
#include "Game/Match3/Grid/Board.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace file
{
class ImageContainer;
}
namespace render
{
class Image;
}

struct BonusTargetList;
class BrannicChip;
class GameFieldListener;
class PathArrows;
class PathExecutor;

/// The game's board: chip pictures and grid geometry from the level's interface layout, the
/// chips it makes and deletes, the mouse road to the path, the path arrows, the path executions
/// with their refill, the reshuffle wave, the opening drop-in, the idle trails and sweeps of a
/// waiting board, and the reports to the game field.
///
/// Layer tree of the board layer, in drawing order: the hit layer (the board and a one-cell
/// margin; it takes the pointer), the figure recogniser (the figures' squares under the chips),
/// the chip layer (every chip's layer), the path arrows, then the lightning strip of each
/// running execution. Only the hit layer takes the pointer.
///
/// The board owns and calls its pieces; they reach it back only through BoardServices.
class BrannicBoard : public match3::Board, public BoardServices
{
public:
    /// The number of chip colours (1 red, 2 blue, 3 green, 4 yellow) and of bonus kinds.
    static constexpr int kKindCount = 4;

    /// An empty board.
    BrannicBoard();
    /// Takes its layers out of the board layer, deletes the arrows, the pictures and the
    /// executions, lets go of the strip scenes, then deletes the chips.
    ~BrannicBoard() override;

    /// Sets the board up for a level: keeps field (not owned; it must outlive the board) and
    /// the colours new chips draw from; loads the chip and bonus pictures with their centre
    /// markers and the grid markers "field/chips/l_t" and "field/chips/r_b" from layout; makes
    /// cols × rows cells (at least 2 × 2) filled with chips; places the hit layer over the cells
    /// and their margin; sets up the figure recogniser; builds the bonus targets; makes the path
    /// arrows; loads the lightning scenes "data/scene/2_la.scn" to "7_la.scn". The first failure
    /// is returned (missing elements and scenes are logged).
    OBResultEnum Init(GameFieldListener* field, unsigned cols, unsigned rows, const std::vector<int>& colours,
                      file::ImageContainer* layout);

    /// A point for the arrows at the cell's centre.
    void OnPathCellAdded(int col, int row) override;
    /// The arrows' last point goes.
    void OnPathCellRemoved() override;
    /// One new chip per cell, at the cell's centre, invisible until it pops in.
    OBResultEnum FillChips() override;
    /// Builds the targets of a bonus of kind standing in cell into list; with attract the
    /// chips of its first area sway towards the bonus cell. A list left without an area
    /// attracts nothing.
    void MarkBonusArea(int kind, const match3::CellCoord& cell, bool attract, BonusTargetList& list) override;
    /// Releases the chips the first area of list attracts; nothing for a list without an area.
    void UnmarkBonusArea(const BonusTargetList& list) override;

    /// The board's per-frame work: arrows, executions (the end of the last one rebuilds the
    /// groups, lets the field check the level and resumes a held press when input is not
    /// locked), chips (those shrunk out are deleted), the flying figures, the idle trails and
    /// sweeps of a waiting board, the end of the drop-in, the reshuffle wave. Returns the first
    /// failure.
    OBResultEnum OnUpdate(float dt) override;

    /// A press on the hit layer: the capture starts only for a press on a cell of the board.
    OBResultEnum OnMouseDown(const math::Vector3& point, int button) override;
    /// The capture of a press: the board and the hit layer, points in the hit layer's own space.
    void FillCapture(const math::Vector3& point, widget::MouseCapture& capture) override;
    /// Starts the path at the pressed cell; while busy or locked the press is held instead.
    OBResultEnum OnWidgetMouseDown(const math::Vector3& point, int button) override;
    /// Follows the pointer's cell.
    OBResultEnum OnWidgetMouseMove(const math::Vector3& point) override;
    /// Extends the path to the dragged cell (within the board and its margin) unless input is
    /// locked; while an execution runs only the pointer's cell is followed.
    OBResultEnum OnCaptureMouseDrag(widget::MouseCapture& capture, const math::Vector3& point) override;
    /// Lets go of the capture and releases the path (ReleasePath); a held press ends.
    OBResultEnum OnCaptureMouseUp(widget::MouseCapture& capture, const math::Vector3& point, int button) override;
    /// The cell under point (hit layer space); the margin ring is -1 and cols or rows.
    match3::CellCoord CellAt(const math::Vector3& point) const;

    /// out := a new chip of a colour drawn from the level's colours (the shared random
    /// sequence), in the chip layer and the chip list. OB_FAIL (logged) when the level has no
    /// colour or the colour drawn has no picture.
    OBResultEnum CreateChip(BrannicChip*& out) override;
    /// Reports a collected chip: a bonus to the field as used; a colour chip with its crust
    /// effects (beneath and above the chips) and to the field as collected.
    void OnChipDestroyed(BrannicChip* chip) override;
    /// The figure recogniser counts the chip.
    void OnPathChipCollected() override;
    /// Extends the path towards cell and recognises its figures afresh.
    void DragPathTo(const match3::CellCoord& cell);
    /// Executes the path when it has three cells or more (and nothing runs and input is not
    /// locked), its figures counted for the awards, telling the field of the move; then clears
    /// the path, hiding the bonus previews and dropping the figures of a shorter one.
    void ReleasePath();
    /// Drops the path being dragged and its figures, keeping the bonus previews.
    void CancelPath();
    /// Starts the opening drop-in: every chip pops in after (col + row) × 0.07 s.
    void DropInChips();
    /// Every chip lets its bonus sparkle finish.
    void StopChipTrails();
    /// Turns the chip of cell into a bonus of kind (1..4): the swap plays when the chip is
    /// collected, or at once with confirm.
    void PlaceBonus(const match3::CellCoord& cell, int kind, bool confirm) override;
    /// Clears the bonus-transform marks of every chip.
    void ClearBonusTransforms();
    /// Fires the bonus chip of cell by itself: its preview shows, and an execution of the one
    /// cell starts. Nothing (logged) when the cell holds no bonus chip.
    void FireBonusAt(const match3::CellCoord& cell);

    /// Stops (true) or resumes the idle effects, while the level is paused or ending.
    void SetPaused(bool paused) { mPaused = paused; }
    /// True while the idle effects are stopped.
    bool IsPaused() const { return mPaused; }
    /// True while a press made when the board was busy waits for the executions to end.
    bool IsHeld() const { return mHeld; }
    /// The layer that takes the pointer: the cells and a one-cell margin around them.
    layer::RectHitLayer& GetHitLayer() { return mHitLayer; }
    /// True while a path execution runs.
    bool IsExecuting() const { return !mExecutors.empty(); }
    /// True while no path may be started, extended or released.
    bool IsInputLocked() const { return mInputLocked; }
    /// Locks or unlocks the path.
    void SetInputLocked(bool locked) { mInputLocked = locked; }
    /// True from DropInChips until every chip has popped in.
    bool IsDroppingIn() const { return mDroppingIn; }
    /// The game field.
    GameFieldListener* GetField() const override { return mField; }
    /// The board itself.
    match3::Board& GetGrid() override { return *this; }
    /// The board itself.
    const match3::Board& GetGrid() const override { return *this; }
    /// The layer holding every chip's layer.
    layer::Layer& GetChipLayer() { return mChipLayer; }
    /// The path arrows, or null before Init.
    PathArrows* GetArrows() const { return mArrows.get(); }
    /// The running executions.
    const std::vector<std::unique_ptr<PathExecutor>>& GetExecutors() const { return mExecutors; }
    /// The reshuffle wave.
    ReshuffleWave& GetReshuffleWave() { return mReshuffle; }
    /// The figure recogniser.
    ShapeManager& GetShapes() { return mShapes; }
    /// The colours new chips draw from.
    const std::vector<int>& GetColours() const override { return mColours; }
    /// The picture of colour (1..4), or null.
    render::Image* GetChipImage(int colour) const override;
    /// The offset of colour's picture from the chip's position.
    math::Vector3 GetChipOffset(int colour) const override;
    /// The picture of bonus kind (1..4), or null.
    render::Image* GetBonusImage(int kind) const;
    /// The offset of bonus kind's picture from the chip's position.
    math::Vector3 GetBonusOffset(int kind) const;
    /// The chip of cell as the game's chip, or null.
    BrannicChip* GetChipAt(const match3::CellCoord& cell) override;
    /// out := one of the cells whose record and chip (or null) pass test, drawn from the shared
    /// random sequence in column-by-column order; false, out untouched, when no cell passes.
    bool DrawCellWhere(const std::function<bool(const match3::Cell&, const BrannicChip*)>& test,
                       match3::CellCoord& out) override;
    /// The bonus target tables.
    BonusTargets& GetBonusTargets() { return mBonusTargets; }
    /// The lightning scene "data/scene/<number>_la.scn" (number 2..7); an empty handle outside.
    const resource::ResourcePtr& GetLightningScene(int number) const override;

private:
    /// A picture with its offset from the chip's position.
    struct ChipArt
    {
        std::unique_ptr<render::Image> image; ///< null when not loaded
        math::Vector3 offset;                 ///< picture's top-left relative to the chip's centre
    };

    /// Makes art's picture from element imageName of layout and its offset from the centre
    /// marker markerName.
    static OBResultEnum LoadChipImage(file::ImageContainer* layout, const std::wstring& imageName,
                                      const std::wstring& markerName, ChipArt& art);
    /// Takes origin and pitch from the grid markers.
    OBResultEnum LoadGrid(file::ImageContainer* layout, unsigned cols, unsigned rows, math::Vector3& origin,
                          math::Vector3& pitch) const;
    /// Updates every executor, deleting those finished; the end of the last one ends the move.
    void UpdateExecutors(float dt);
    /// Starts the held press as a path, dragged on to the pointer's cell, when input is not
    /// locked and the press was on a cell of the board.
    void ResumeHeldPress();
    /// Updates every chip and deletes those shrunk out; the first failure is returned.
    OBResultEnum UpdateChips(float dt);
    /// The idle trail of a random chip, and the sweep of trails across the board while the
    /// mouse is not captured.
    void UpdateIdleEffects(float dt);
    /// Every chip plays its fast trail in a diagonal wave from corner (0..3).
    void PlaySweep(int corner);
    /// Ends the drop-in when no chip is still popping in.
    void CheckDropIn();
    /// Places the hit layer over the cells and their one-cell margin.
    void PlaceHitLayer();
    /// The art of index (1..4) in table, or null outside.
    static const ChipArt* FindArt(const ChipArt* table, int index);
    /// Loads the six lightning scenes through the resource manager; the first failure is
    /// returned (logged).
    OBResultEnum LoadLightningScenes();

    GameFieldListener* mField = nullptr;
    layer::RectHitLayer mHitLayer;
    math::Vector2 mHitPitch;
    ChipArt mChipArt[kKindCount + 1];
    ChipArt mBonusArt[kKindCount + 1];
    std::vector<int> mColours;
    bool mPaused = false;
    bool mDroppingIn = false;
    bool mInputLocked = false;
    match3::CellCoord mPressCell;
    match3::CellCoord mCurrentCell;
    bool mHeld = false;
    bool mColoursReported = false;
    ShapeManager mShapes;
    layer::Layer mChipLayer;
    std::unique_ptr<PathArrows> mArrows;
    std::vector<std::unique_ptr<PathExecutor>> mExecutors;
    ReshuffleWave mReshuffle;
    BonusTargets mBonusTargets;
    std::array<resource::ResourcePtr, 6> mLightningScenes; ///< "2_la" to "7_la"
    float mSweepTime = 0.0f;
    float mTrailTimer = 0.0f;
    float mSweepInterval = 0.0f;
};
