#pragma once

#include "Core/Base/Result.h"
#include "Core/Layer/Layer.h"
#include "Game/Match3/Grid/CellCoord.h"

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace file
{
class ImageContainer;
}
namespace render
{
class Image;
}

class BoardServices;
class GameFieldListener;
class Shape;
class ShapePanel;

/// The figure recogniser of the board: while the player drags, every four consecutive cells of
/// the path that form a figure the level recognises (1 L, 2 I, 3 S, 4 O) are shown as a patch of
/// squares under their chips. At the release of an executed path the figures are counted for
/// the panel's awards (every fourth of a type turns one of the path's last chips into a bonus),
/// and each figure flies to the figure panel once its fourth chip is collected.
class ShapeManager : public layer::Layer
{
public:
    /// A step between neighbouring cells: (dcol, drow).
    using Step = std::pair<int, int>;
    /// Figure types by the three steps between four cells: step 1, then 2, then 3.
    using FigureTable = std::map<Step, std::map<Step, std::map<Step, int>>>;
    /// The number of square pictures recognised figures take in turn.
    static constexpr int kSquareImageCount = 3;

    /// A run of path cells in the order the executor collects them: a figure's four cells
    /// (with its shape), or cells between figures (without).
    struct Entry
    {
        int cells = 0;                ///< cells of the path the entry stands for
        std::unique_ptr<Shape> shape; ///< the figure, or null for cells between figures
    };

    /// No board, no pictures.
    ShapeManager();
    /// Deletes every shape.
    ~ShapeManager() override;
    ShapeManager(const ShapeManager&) = delete;
    ShapeManager& operator=(const ShapeManager&) = delete;

    /// Keeps board (not owned) and makes the three square pictures "field/figure_chees_1..3"
    /// from layout. The first failure is returned (logged).
    OBResultEnum Init(BoardServices* board, file::ImageContainer* layout);
    /// Recognises the figures of the count cells of the dragged path afresh, greedily from its
    /// start: a window of four cells forming a figure of a type the level recognises is taken
    /// whole, otherwise the window slides on by one cell.
    void RecogniseFigures(const match3::CellCoord* cells, unsigned count);
    /// Drops the figures of the dragged path (not those of a released path still waiting for
    /// their chips).
    void Clear();
    /// The path of count cells is executed: its figures are counted for the panel's awards, each
    /// bonus earned turns one of the path's last cells (in order) into a bonus, and the figures
    /// wait for their chips to be collected.
    void OnPathReleased(const match3::CellCoord* cells, unsigned count);
    /// One chip of the released path was collected: a figure whose four chips are all collected
    /// flies to the panel, and the field hears of it.
    void OnChipCollected();
    /// Advances the flying figures; one that has arrived is shown on the panel and deleted.
    void Update(float dt);

    /// The type of the figure the four cells form (0 when they form none).
    static int FindFigure(const match3::CellCoord* cells);
    /// The shared table of figures, built on first use.
    static const FigureTable& BuildFigureTable();

    /// The figures of the dragged path, in path order.
    const std::vector<Entry>& GetRecognised() const { return mRecognised; }
    /// The figures of the released path still waiting for their chips, in path order.
    const std::vector<Entry>& GetQueue() const { return mQueue; }
    /// The figures flying to the panel.
    const std::vector<std::unique_ptr<Shape>>& GetFlying() const { return mFlying; }
    /// Square picture index (0..2), or null.
    render::Image* GetSquareImage(int index) const;

private:
    /// The board's field, or null.
    GameFieldListener* Field() const;
    /// The field's figure panel, or null.
    ShapePanel* Panel() const;
    /// Sends shape to the panel (or, without a panel, only reports it) and tells the field.
    void Launch(std::unique_ptr<Shape> shape);

    BoardServices* mBoard = nullptr;
    std::array<std::unique_ptr<render::Image>, kSquareImageCount> mSquareImages; ///< outlive the shapes
    std::vector<Entry> mRecognised;
    std::vector<Entry> mQueue;
    std::vector<std::unique_ptr<Shape>> mFlying;
    int mCounter = 0; ///< chips collected since the queue's front was last taken
};
