#pragma once

#include "Core/Base/Result.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Bonuses/ShapePanel.h"
#include "Game/Match3/Grid/CellCoord.h"
#include "Tests/Game/Support/InterfaceLayout.h"
#include "Tests/Game/Support/TestField.h"
#include "Tests/Support/RecordingRender.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace render
{
class Render;
}

namespace test
{

class TempFolder;

/// A board of the game played by a test: its layout, lightning picture and scenes (and, when
/// asked, its effects) written into a folder that is the current folder, a render for its
/// pictures (a recording one unless given), a TestField, the shared random counter reset to 0, and the
/// opening drop-in played to its end. Frame times are the test's.
///
/// A board is painted as text, one string per row from the top: "R", "B", "G", "Y" are colour
/// chips 1..4, "1".."4" bonus chips of that kind, "." an empty cell (in pictures only).
class BoardRig
{
public:
    /// What the rig is made with.
    struct Options
    {
        BoardGeometry geometry;               ///< layout geometry and board size
        std::vector<int> colours{1, 2, 3, 4}; ///< the level's colours
        bool effects = false;                 ///< write and load the effects of WriteBoardEffects
        bool lightning = true;                ///< write the lightning picture
        bool scenes = true;                   ///< write the lightning strip scenes
        render::Render* render = nullptr;     ///< the render pictures are made by (a recording one when null)
        std::filesystem::path dataRoot;       ///< a data set whose interface layout, scenes and effects
                                              ///< are copied in place of the test's own (empty: none)
        std::vector<int> figures;             ///< the figure types the level recognises
        bool panel = false;                   ///< make the field's figure panel from the layout
    };

    /// Writes the files into folder (or copies them from the data set given) and sets the board
    /// up (see Ready), with the figure panel when asked.
    BoardRig(const TempFolder& folder, const Options& options);
    /// The rig with the default options.
    explicit BoardRig(const TempFolder& folder);
    /// Deletes the board, then the field; the particle atlases go while the render exists.
    ~BoardRig();
    BoardRig(const BoardRig&) = delete;
    BoardRig& operator=(const BoardRig&) = delete;

    /// The result of the board's Init.
    OBResultEnum Ready() const { return mReady; }
    /// The board.
    BrannicBoard& Board() { return *mBoard; }
    /// The field.
    TestField& Field() { return mField; }

    /// Gives the chips the colours and bonuses of rows and rebuilds the groups.
    void Paint(const std::vector<std::string>& rows);
    /// The board as text (resting chips only).
    std::vector<std::string> Picture();
    /// frames frames of dt seconds: the board, then the field's controllers.
    void Step(float dt, int frames = 1);
    /// Frames of dt until no execution runs, no chip is leaving and no reshuffle runs; false
    /// when that takes more than maxFrames. The frames run are added to *frames when given.
    bool Settle(float dt, int maxFrames = 2000, int* frames = nullptr);
    /// Starts the path at cells[0] and drags it through the others, the board recognising its
    /// figures at each step.
    void Drag(const std::vector<match3::CellCoord>& cells);
    /// Drags through cells and releases.
    void Play(const std::vector<match3::CellCoord>& cells);
    /// A path of 3 to 6 cells inside a random group of 3 or more members, chosen with seed
    /// (not the shared sequence); empty when the board has no move.
    std::vector<match3::CellCoord> FindMove(unsigned& seed);
    /// The board's faults at rest: every cell holds exactly one resting chip at its centre, no
    /// chip more, nothing falling or locked, colours from the level's list, groups current.
    /// Empty when there is none.
    std::vector<std::string> RestFaults();
    /// The number of chips of each colour (index 0: bonus chips).
    std::vector<int> ColourCounts();

private:
    RecordingRender mRecording;
    render::Render* mRender;
    TestField mField;
    std::unique_ptr<ShapePanel> mPanel;
    std::unique_ptr<BrannicBoard> mBoard;
    OBResultEnum mReady = OB_FAIL;
    bool mEffects;
};

} // namespace test
