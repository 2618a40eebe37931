#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Match3/Chips/BonusTargetList.h"
#include "Game/Match3/Grid/CellCoord.h"

#include <vector>

namespace layer
{
class ParticlesLayer;
}

class BoardServices;
class BonusExecutionListener;

/// The firing of one collected bonus chip, owned by the path executor that collected it, which
/// updates it every frame until it is done. Each target area is a link, started one after the
/// other: a bomb's link destroys its cells ring by ring, one cell of distance every 0.14 s, and
/// pushes the chips around; a lightning's link destroys and pushes everything at once and lasts
/// a second. A chained bomb's meteor flies from link to link; a chained lightning's links are
/// joined by lightning scenes.
class BonusExecution
{
public:
    /// Seconds a bomb's blast takes per cell of distance, and a chain per cell between links.
    static constexpr float kCellTime = 0.14f;

    /// Cells at one distance from a link's origin.
    struct DistanceEntry
    {
        float distance = 0.0f;                ///< in cells
        std::vector<match3::CellCoord> cells; ///< in the area's order
    };

    /// One target area being fired.
    struct BonusLink
    {
        bool firing = false;               ///< started and not yet ended
        match3::CellCoord origin;          ///< the area's origin
        std::vector<DistanceEntry> cells;  ///< destroyed cells, by distance ascending
        std::size_t nextCell = 0;          ///< the next entry of cells to destroy
        std::vector<DistanceEntry> pushes; ///< pushed cells, by distance ascending
        std::size_t nextPush = 0;          ///< the next entry of pushes to push
        float time = 0.0f;                 ///< bombs: cells of distance reached; lightning: 0, 1..2
        int reach = 0;                     ///< copied from the area
        int left = 0;                      ///< copied from the area
        int right = 0;                     ///< copied from the area
        int up = 0;                        ///< copied from the area
        int down = 0;                      ///< copied from the area
    };

    /// A firing for executor on board (neither owned).
    BonusExecution(BonusExecutionListener* executor, BoardServices* board) : mExecutor(executor), mBoard(board) {}

    /// Takes the target list of the fired chip: one link per area. A chained bomb of two links
    /// or more starts its meteor at the first origin. A list without areas fires nothing.
    void Setup(const BonusTargetList& list);
    /// Starts the links as they fall due and plays those firing, by dt seconds.
    void Update(float dt);
    /// True once the last link has ended.
    bool IsDone() const { return mDone; }
    /// The bonus kind.
    int GetKind() const { return mKind; }
    /// The links.
    const std::vector<BonusLink>& GetLinks() const { return mLinks; }
    /// The index of the next link to start.
    std::size_t GetNextLink() const { return mNextLink; }
    /// The meteor of a chained bomb in flight, or null.
    layer::ParticlesLayer* GetMeteor() const { return mMeteor; }

private:
    /// Starts the next link: its blast, and the way to the link after it.
    void StartLink();
    /// Chained lightning from link to next, d cells apart: a stretched lightning scene when they
    /// lie two cells apart or more (the link timer then follows the scene).
    void JoinLightning(const BonusLink& link, const BonusLink& next, float d);
    /// Advances a bomb's link: the cells and pushes of the distances reached.
    void UpdateBombLink(BonusLink& link, float dt);
    /// Advances a lightning's link: everything at its first frame, then a second of waiting.
    void UpdateLightningLink(BonusLink& link, float dt);
    /// Plays the lightning scene "data/scene/<number>_la.scn" for duration seconds at position,
    /// turned by angle, its x scale scaleX.
    void PlayLightningScene(int number, float duration, const math::Vector3& position, float angle, float scaleX);
    /// The centre of cell in board-layer space.
    math::Vector3 CellCentre(const match3::CellCoord& cell) const;
    /// Spawns effect name at position on the field's overlay effects; out (when given) receives
    /// its layer, or null.
    void SpawnAt(const char* name, const math::Vector3& position, layer::ParticlesLayer** out);
    /// Lets the meteor finish and forgets it.
    void DropMeteor();

    int mKind = 0;
    BonusExecutionListener* mExecutor;
    BoardServices* mBoard;
    std::vector<BonusLink> mLinks;
    std::size_t mNextLink = 0;
    float mLinkTimer = 0.0f;
    float mLinkDuration = 0.0f;
    bool mDone = false;
    layer::ParticlesLayer* mMeteor = nullptr;
    math::Vector3 mMeteorStart;
    math::Vector3 mMeteorTravel;
};
