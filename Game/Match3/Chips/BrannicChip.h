#pragma once

#include "Core/Base/Result.h"
#include "Core/Layer/Layer.h"
#include "Core/Math/Vector3.h"
#include "Game/Match3/Chips/BonusTargetList.h"
#include "Game/Match3/Chips/ChipLooks.h"
#include "Game/Match3/Chips/ChipSway.h"
#include "Game/Match3/Chips/ChipWobble.h"
#include "Game/Match3/Common/LayerHolder.h"
#include "Game/Match3/Grid/Chip.h"

#include <vector>

namespace layer
{
class ImageLayer;
class ParticlesLayer;
} // namespace layer
namespace match3
{
struct Cell;
}
namespace render
{
class Image;
}

class BoardServices;
class BrannicFallingChips;
class ParticlesController;

/// The game's chip: a colour (1 red, 2 blue, 3 green, 4 yellow) or a bonus of a kind (1 bomb,
/// 2 lightning, 3 chained bomb, 4 chained lightning), drawn by one picture in a layer of its own
/// (a child of the board's chip layer), and every animation a chip plays: the opening pop-in,
/// the jitter while selected, the sway towards bonus previews, the push of a blast, the fall and
/// its landing bounce, the shrink-out when collected, the swap into a bonus, the reshuffle's
/// hide and show, and the colour trails. A colour chip has kind colour + 2; a bonus chip the
/// wildcard kind and colour 0. Every animation advances in Update with the frame time.
class BrannicChip : public match3::Chip
{
public:
    /// A chip of the wildcard kind, no colour, no picture; wobble (1 px, up to 40, rate 100,
    /// fade 0.3 s) and sway (2 px, 10, fade 0.3 s) set up.
    BrannicChip();
    /// Deletes the pictures' layers and lets the bonus sparkle finish.
    ~BrannicChip() override;

    /// Gives the chip its board and colour (kind colour + 2, not a bonus) and shows image (not
    /// owned) at offset from the chip's position (InitImage).
    void Init(BoardServices* board, render::Image* image, const math::Vector3& offset, int colour);
    /// Shows image (not owned) in a new picture layer placed at offset; a picture layer the
    /// chip had is deleted.
    void InitImage(render::Image* image, const math::Vector3& offset);

    /// Flips the selection; the sway shows when the chip was deselected and is attracted.
    void ToggleSelected() override;
    /// Deselects; the sway shows when the chip is attracted.
    void ClearSelected() override;
    /// For a bonus chip standing in cell: marks its targets on the board, attracting them.
    void ShowBonusArea(const match3::CellCoord& cell) override;
    /// Unmarks and forgets the targets, when there are any.
    void HideBonusArea() override;
    /// The chip's position (its layer's) in board-layer space.
    math::Vector3 GetPosition() const override;

    /// Unmarks the targets on the board, keeping them for the firing.
    void ReleaseBonusArea();
    /// Fires a bonus chip standing in cell: returns its targets for the firing (marked now,
    /// without attraction, when there are none yet); the chip stops being a bonus. Null for a
    /// chip that is no bonus.
    const BonusTargetList* FireBonus(const match3::CellCoord& cell);
    /// Adds bonusCell to the cells attracting the chip, whose own centre is home.
    void AddAttractor(const math::Vector3& home, match3::Cell* bonusCell);
    /// Removes one occurrence of bonusCell from the attractors.
    void RemoveAttractor(match3::Cell* bonusCell);
    /// Aims the sway at the mean direction of the attractors, phased by their mean distance;
    /// the sway shows when the chip is not selected and is attracted.
    void UpdateAttraction();

    /// Starts the pop-in after delay seconds (scale 0.8 → 1.2 → 1, alpha 0 → 1).
    void PopIn(float delay);
    /// Starts hiding (reshuffle): shrinks a little and fades out over 0.4 s.
    void Hide();
    /// Takes colour with its picture and offset, stops being a bonus, and shows itself again
    /// over 0.4 s.
    void Recolour(render::Image* image, const math::Vector3& offset, int colour);
    /// Marks the chip as becoming a bonus, or clears the mark.
    void SetBecomingBonus(bool becoming) { mBecomingBonus = becoming; }
    /// Starts turning into a bonus of kind with image at offset; the swap waits for
    /// MarkForRemoval to confirm it.
    void BeginBonusTransform(render::Image* image, const math::Vector3& offset, int kind);
    /// Clears the marks of a bonus transform (becoming, turning, swap confirmed).
    void ClearBonusTransform();
    /// Collection: a chip becoming a bonus confirms its swap (once); any other chip shrinks out.
    void MarkForRemoval();

    /// Falls to target after delay seconds (a chip already falling keeps the smaller delay).
    void FallTo(const math::Vector3& target, float delay);
    /// Plays the landing bounce (0.1 pitch down and back over 0.34 s).
    void StartBounce();
    /// Holds the fall for seconds.
    void HoldFall(float seconds) { mFallHold = seconds; }
    /// Pushes the picture by offset and back (a blast nearby).
    void Push(const math::Vector3& offset);
    /// Plays the trail now (delay 0) or after delay seconds.
    void PlayTrail(float delay, bool fast);
    /// Spawns the colour trail of a colour chip at its position (fast or slow variant).
    void SpawnTrail(bool fast);
    /// Lets the bonus sparkle finish and forgets it.
    void StopSparkle();

    /// Advances every animation by dt seconds. Returns OB_OK.
    OBResultEnum Update(float dt);

    /// The chip's layer.
    layer::Layer& GetLayer() { return mLayer; }
    /// The chip's layer.
    const layer::Layer& GetLayer() const { return mLayer; }
    /// The picture layer, or null.
    layer::ImageLayer* GetImageLayer() const { return mImageLayer.Get(); }
    /// The board.
    BoardServices* GetBoard() const { return mBoard; }
    /// The colour; 0 for a bonus chip.
    int GetColour() const { return mColour; }
    /// True for a bonus chip.
    bool IsBonus() const { return mBonus; }
    /// The bonus kind of a bonus chip.
    int GetBonusKind() const { return mBonusKind; }
    /// True while selected (in the path).
    bool IsSelected() const { return mWobble.IsActive(); }
    /// True from the placing of a bonus until the marks are cleared.
    bool IsBecomingBonus() const { return mBecomingBonus; }
    /// True while the bonus transform plays.
    bool IsTurningIntoBonus() const { return mTurningIntoBonus; }
    /// True once the collection confirmed the swap.
    bool IsSwapConfirmed() const { return mSwapConfirmed; }
    /// True once collected (until a swap takes its place).
    bool IsRemoving() const { return mRemoving; }
    /// True when the shrink-out has run to its end and the board may delete the chip.
    bool IsShrunkOut() const;
    /// The shrink progress, 0..1.
    float GetShrinkProgress() const { return mShrinkProgress; }
    /// True while the pop-in plays (its delay included).
    bool IsPoppingIn() const { return mPopInActive; }
    /// True while hiding.
    bool IsHiding() const { return mHideActive; }
    /// True while showing again.
    bool IsShowing() const { return mShowActive; }
    /// True while falling.
    bool IsFalling() const { return mFalling; }
    /// True while a push moves the picture outwards.
    bool IsPushedOut() const { return mPushActive && mPushOutward; }
    /// The bonus target list.
    BonusTargetList& GetTargets() { return mTargets; }
    /// The bonus cells attracting the chip.
    const std::vector<match3::Cell*>& GetAttractors() const { return mAttractors; }
    /// The selection jitter.
    const ChipWobble& GetWobble() const { return mWobble; }
    /// The sway.
    const ChipSway& GetSway() const { return mSway; }
    /// The sparkle of a bonus chip, or null.
    layer::ParticlesLayer* GetSparkle() const { return mSparkle; }

private:
    friend class BrannicFallingChips;

    /// The overlay particle effects of the board's field, or null.
    ParticlesController* OverlayEffects() const;
    /// Writes the look's scale (both axes) and alpha.
    void SetLook(const ChipLooks::Look& look);
    /// Steps the landing bounce; returns its offset down.
    float UpdateBounce(float dt);
    /// Steps the push; returns its offset.
    math::Vector3 UpdatePush(float dt);
    /// Steps the pop-in.
    void UpdatePopIn(float dt);
    /// Steps the shrink-out and the bonus swap.
    void UpdateShrink(float dt);
    /// Replaces the picture with the pending bonus picture and becomes the bonus.
    void CompleteSwap();
    /// Steps the reshuffle's hide or show.
    void UpdateHideShow(float dt);
    /// Counts the delayed trail down and spawns it.
    void UpdateDelayedTrail(float dt);
    /// A new picture layer showing image (not owned) at offset, not yet in the chip's layer.
    static LayerHolder<layer::ImageLayer> MakePicture(render::Image* image, const math::Vector3& offset);

    layer::Layer mLayer;
    BoardServices* mBoard = nullptr;
    bool mBonus = false;
    int mColour = 0;
    int mBonusKind = 0;
    std::vector<match3::Cell*> mAttractors;
    math::Vector3 mHome;
    bool mPopInActive = false;
    float mPopInDelay = 0.0f;
    float mPopInProgress = 0.0f;
    bool mHideActive = false;
    float mHideProgress = 0.0f;
    bool mShowActive = false;
    float mShowProgress = 0.0f;
    bool mBecomingBonus = false;
    bool mTurningIntoBonus = false;
    bool mSwapConfirmed = false;
    int mPendingBonusKind = 0;
    LayerHolder<layer::ImageLayer> mPendingImageLayer;
    bool mRemoving = false;
    float mShrinkProgress = 0.0f;
    bool mFalling = false;
    float mFallDelay = 0.0f;
    math::Vector3 mFallTarget;
    float mFallSpeed = 0.0f;
    bool mBounceActive = false;
    bool mBounceRising = false;
    float mBounceProgress = 0.0f;
    bool mPushActive = false;
    bool mPushOutward = false;
    math::Vector3 mPushOffset;
    float mPushProgress = 0.0f;
    float mPushHold = 0.0f;
    float mFallHold = 0.0f;
    LayerHolder<layer::ImageLayer> mImageLayer;
    layer::ParticlesLayer* mSparkle = nullptr;
    math::Vector3 mImageOffset;
    ChipWobble mWobble;
    ChipSway mSway;
    BonusTargetList mTargets;
    bool mTrailPending = false;
    float mTrailDelay = 0.0f;
};
