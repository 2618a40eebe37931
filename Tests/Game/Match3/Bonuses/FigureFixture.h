#pragma once

#include "Game/Match3/Bonuses/ShapePanel.h"
#include "Game/Match3/Grid/CellCoord.h"
#include "Tests/Game/Support/BoardFixture.h"

#include <memory>
#include <vector>

namespace test
{

/// A test of the figures: a board (with its effects) whose field recognises the given figure
/// types and owns a figure panel built from a test layout of flat squares, "data/gui/figures".
///
/// Test layout: the slot of type k (1..4) is the 100 × 110 plate at (900, 10 + 120 (k − 1)); its
/// four 20 × 20 squares stand in a row at y = slot + 20 from x = 910, so the figures of type k
/// fly to (950, 40 + 120 (k − 1)); its bonus icon is the 30 × 30 picture at (960, slot + 60).
class FigureFixture : public BoardFixture
{
protected:
    /// Deletes the panel, then the board and the services.
    void TearDown() override;

    /// Writes the panel's test layout into the current folder.
    void WritePanelLayout() const;
    /// Makes the board (effects loaded), the field recognising types, and the panel from the
    /// test layout; the test fails when either cannot be set up.
    BoardRig& MakeFigureRig(const std::vector<int>& types);
    /// Counts count figures of type for the awards and shows them on the panel, as if they had
    /// been played and had arrived.
    void Prime(int type, int count);
    /// Frames of dt until no figure flies; false when that takes more than maxFrames.
    bool Land(float dt, int maxFrames = 1000);

    /// Where the figures of type fly to in the test layout.
    static math::Vector3 SlotCentre(int type);

    std::unique_ptr<ShapePanel> mPanel;
};

} // namespace test
