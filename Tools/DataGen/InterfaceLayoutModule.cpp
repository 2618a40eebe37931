#include "Tools/DataGen/InterfaceLayoutModule.h"

#include "Tools/DataGen/GuiParts.h"
#include "Tools/DataGen/PieceArt.h"
#include "Tools/DataGen/Style.h"

#include <array>
#include <string>
#include <vector>

namespace datagen
{

namespace
{

// ---- the board: 8 × 8 cells kCellPitch apart, centred on the screen ---------------------------
constexpr int kPitch = static_cast<int>(style::kCellPitch);
constexpr int kCells = 8;
constexpr int kBoardLeft = metrics::kScreenWidth / 2 - kCells * kPitch / 2; // 256
constexpr int kBoardTop = metrics::kScreenHeight / 2 - kCells * kPitch / 2; // 128
constexpr int kChip = 60;                                                   // chip pictures
constexpr int kBoardRim = art::kBoardRim;

/// The centre of cell (column, row).
int CellX(int column)
{
    return kBoardLeft + column * kPitch + kPitch / 2;
}
int CellY(int row)
{
    return kBoardTop + row * kPitch + kPitch / 2;
}

/// A picture of size pixels centred on cell (column, row).
LayoutRect OnCell(int column, int row, int size)
{
    return {CellX(column) - size / 2, CellY(row) - size / 2, size, size};
}

const std::array<const char*, 4> kColourNames = {"red", "blue", "green", "yellow"};
const std::array<const char*, 4> kBonusNames = {"bomb", "lightning", "chain_bomb", "chain_light"};

// ---- the columns beside the board -----------------------------------------------------------
constexpr int kLeft = 6; // left column: score, quests, slot machine, menu button
constexpr int kLeftWidth = 236;
/// The score panel and the slot machine are laid out 224 pixels wide, in the middle of the
/// column; the quest panel's counters take the column's whole width.
constexpr int kLeftInset = (kLeftWidth - 224) / 2;
constexpr LayoutRect kScoreBack{kLeft, 12, kLeftWidth, 74};
constexpr LayoutRect kQuestBack{kLeft, 96, kLeftWidth, 316};
constexpr LayoutRect kSlotFrame{kLeft, 424, kLeftWidth, 236};
constexpr LayoutRect kMenuButton{kLeft, 676, kLeftWidth, 64};
constexpr LayoutRect kTimerBar{790, kBoardTop, 52, kCells* kPitch};
constexpr LayoutRect kFigurePanel{856, kBoardTop - kBoardRim, 160, kCells* kPitch + 2 * kBoardRim};

// ---- board ------------------------------------------------------------------------------------

void AddBoard(LayoutWriter& layout)
{
    const int size = kCells * kPitch + 2 * kBoardRim;
    layout.Picture("field/chess/chees", {kBoardLeft - kBoardRim, kBoardTop - kBoardRim, size, size},
                   [](Canvas& canvas)
                   { art::Board(canvas, kBoardRim, kBoardRim, kCells, kCells, kPitch, art::BoardFrame::Flat); });
    for (int colour = 1; colour <= 4; ++colour)
    {
        const std::string name = kColourNames[static_cast<std::size_t>(colour - 1)];
        const LayoutRect rect = OnCell(colour - 1, 0, kChip);
        layout.Picture("field/chips/" + name + "_chip", rect,
                       [&](Canvas& canvas) { art::ChipPiece(canvas, colour, kChip / 2.0, kChip / 2.0, kChip - 6); });
        layout.Point("field/chips/" + name + "_c", rect.CentreX(), rect.CentreY());
    }
    for (int kind = 1; kind <= 4; ++kind)
    {
        const std::string name = kBonusNames[static_cast<std::size_t>(kind - 1)];
        const LayoutRect rect = OnCell(kind + 3, 0, kChip);
        layout.Picture("field/" + name, rect,
                       [&](Canvas& canvas) { art::BonusPiece(canvas, kind, kChip / 2.0, kChip / 2.0, kChip - 2); });
        layout.Point("field/" + name + "_c", rect.CentreX(), rect.CentreY());
    }
    layout.Point("field/chips/l_t", CellX(0), CellY(0));
    layout.Point("field/chips/r_b", CellX(kCells - 1), CellY(kCells - 1));
    // The path arrow points down at rotation 0.
    layout.Picture("field/arrow/arrow", OnCell(0, 1, 30),
                   [](Canvas& canvas) { art::PathArrow(canvas, 15, 15, 0, 1.6); });
    for (int n = 1; n <= 3; ++n)
    {
        layout.Picture("field/figure_chees_" + std::to_string(n), OnCell(n - 1, 2, kPitch),
                       [n](Canvas& canvas) { art::FigureCellMark(canvas, n); });
    }
}

// ---- figure panel -----------------------------------------------------------------------------

/// The slot of figure type k (1..4) inside the panel.
LayoutRect FigureSlot(int k)
{
    return {kFigurePanel.x + 8, kFigurePanel.y + 10 + (k - 1) * 128, kFigurePanel.width - 16, 118};
}

/// The well of a slot, where the figure stands.
LayoutRect FigureWell(const LayoutRect& slot)
{
    return {slot.x + 6, slot.y + 9, 92, 100};
}

/// Rectangle rect of the screen as a rounded box with corners of radius in the canvas of a picture
/// at frame.
art::RoundedBox BoxIn(const LayoutRect& frame, const LayoutRect& rect, double radius)
{
    return {static_cast<double>(rect.x - frame.x), static_cast<double>(rect.y - frame.y),
            static_cast<double>(rect.width), static_cast<double>(rect.height), radius};
}

void AddFigurePanel(LayoutWriter& layout)
{
    constexpr int kSquare = 20;
    constexpr int kGap = 2;
    static const char* const kBonusOfFigure[4] = {"chain_light", "lightning", "chain_bomb", "bomb"};
    static const int kBonusKindOfFigure[4] = {4, 2, 3, 1};
    for (int k = 1; k <= 4; ++k)
    {
        const std::string number = std::to_string(k);
        const LayoutRect slot = FigureSlot(k);
        const LayoutRect well = FigureWell(slot);
        const int socketX = slot.x + 120;
        const int socketY = slot.CentreY();
        // Stages 1..4: the slot plate; 1 is shown, 2..4 carry a growing glow; 5 is the glow
        // overlay whose opacity follows the slot's fill.
        for (int stage = 1; stage <= 5; ++stage)
        {
            layout.Picture("tetris_bonuses/" + number + "/" + number + "_" + std::to_string(stage), slot,
                           [&](Canvas& canvas)
                           {
                               if (stage < 5)
                                   art::FigureSlotPlate(canvas, BoxIn(slot, well, 12), socketX - slot.x,
                                                        socketY - slot.y, (stage - 1) / 4.0);
                               else
                                   art::SlotGlow(canvas, well.CentreX() - slot.x, well.CentreY() - slot.y, 1.0);
                           });
        }
        int columns = 0, rows = 0;
        art::FigureExtent(k, columns, rows);
        const int figureWidth = columns * kSquare + (columns - 1) * kGap;
        const int figureHeight = rows * kSquare + (rows - 1) * kGap;
        const int fx = well.CentreX() - figureWidth / 2;
        const int fy = well.CentreY() - figureHeight / 2;
        layout.Picture("tetris_bonuses/figure_" + number + "/teris_empty", well,
                       [&](Canvas& canvas)
                       { art::FigureShape(canvas, k, fx - well.x, fy - well.y, kSquare, kGap, true); });
        int cells[4][2];
        art::FigureCells(k, cells);
        for (int i = 0; i < 4; ++i)
        {
            const LayoutRect square{fx + cells[i][0] * (kSquare + kGap), fy + cells[i][1] * (kSquare + kGap), kSquare,
                                    kSquare};
            layout.Picture("tetris_bonuses/figure_" + number + "/figure_" + number + "_" + std::to_string(i + 1),
                           square,
                           [&](Canvas& canvas) { art::FigureSquare(canvas, art::FigureColour(k), 0, 0, kSquare); });
        }
        layout.Picture("tetris_bonuses/figure_" + number + "/" + kBonusOfFigure[k - 1],
                       {socketX - 18, socketY - 18, 36, 36},
                       [&](Canvas& canvas) { art::BonusPiece(canvas, kBonusKindOfFigure[k - 1], 18, 18, 36); });
    }
    // The frame over the panel: a caramel rim with bars between the slots, open over them.
    std::vector<art::RoundedBox> openings;
    for (int k = 1; k <= 4; ++k)
        openings.push_back(BoxIn(kFigurePanel, FigureSlot(k), 10));
    layout.Picture("frame/frame_bottom", kFigurePanel, [&](Canvas& canvas) { art::RimFrame(canvas, 20, openings); });
}

// ---- quests, score, time line --------------------------------------------------------------------

/// The centre of quest row i (1..3): where its icon stands.
int QuestRowY(int i)
{
    return kQuestBack.y + 62 + (i - 1) * 96;
}
constexpr int kQuestIconCentreX = kLeft + 46;
/// The counter area of a quest row, to 6 pixels from the panel's edge: wide enough for the
/// longest counter the levels show ("2344/2400", drawn tight) between its round ends.
constexpr int kQuestCounterX = kLeft + 88;
constexpr int kQuestCounterWidth = kLeftWidth - 88 - 6;
constexpr int kQuestCounterHeight = 34;

/// The counter area of quest row i (1..3).
LayoutRect QuestCounter(int i)
{
    return {kQuestCounterX, QuestRowY(i) - kQuestCounterHeight / 2, kQuestCounterWidth, kQuestCounterHeight};
}

void AddQuestPanel(LayoutWriter& layout)
{
    // Each row: a round well for the icon and a well under the counter.
    std::vector<art::RoundedBox> wells;
    for (int i = 1; i <= 3; ++i)
    {
        wells.push_back(BoxIn(kQuestBack, {kQuestIconCentreX - 38, QuestRowY(i) - 38, 76, 76}, 38));
        wells.push_back(BoxIn(kQuestBack, QuestCounter(i), kQuestCounterHeight / 2.0));
    }
    layout.Picture("quests/quests_back", kQuestBack, [&](Canvas& canvas) { art::PanelPlate(canvas, wells); });
    for (int i = 1; i <= 3; ++i)
    {
        const std::string prefix = "quests/quest" + std::to_string(i) + "/";
        layout.Picture(prefix + "galka", {kQuestIconCentreX - 20, QuestRowY(i) - 20, 40, 40},
                       [](Canvas& canvas) { art::CheckBadge(canvas, 20, 20, 38); });
        layout.Area(prefix + "90_90", QuestCounter(i));
    }
}

void AddScoreAndTime(LayoutWriter& layout)
{
    const LayoutRect score{kScoreBack.x + kLeftInset + 52, kScoreBack.y + 14, 160, 44};
    layout.Picture("time_score/score_back", kScoreBack,
                   [&](Canvas& canvas) { art::ScorePanel(canvas, BoxIn(kScoreBack, score, 22)); });
    layout.Area("time_score/score", score);

    layout.Picture("timer/timer_back", kTimerBar, [](Canvas& canvas) { art::TimeBarGroove(canvas); });
    layout.Picture("timer/timer_effect", kTimerBar, [](Canvas& canvas) { art::TimeBarFill(canvas); });
    layout.Picture("timer/timer_count", {kTimerBar.x + 2, kTimerBar.y, kTimerBar.width - 4, 34},
                   [](Canvas& canvas)
                   { art::Key(canvas, 0, 0, canvas.Width(), canvas.Height(), 17, art::Blue(), false); });
    const LayoutRect rim{kTimerBar.x - 6, kTimerBar.y - 8, kTimerBar.width + 12, kTimerBar.height + 16};
    layout.Picture("frame/frame__up", rim, [](Canvas& canvas) { art::TimeBarFrame(canvas); });
}

// ---- slot machine and the fifth slot ------------------------------------------------------------

constexpr int kJarWidth = 36;   // reel icon width + 4
constexpr int kJarHeight = 138; // the reel's visible band (106) + an icon
constexpr int kJarTop = kSlotFrame.y + 44;

/// The jar back of jar j (0 red, 1 blue, 2 green, 3 yellow, 4 purple), left to right.
LayoutRect Jar(int j)
{
    return {kSlotFrame.x + kLeftInset + 14 + j * (kJarWidth + 4), kJarTop, kJarWidth, kJarHeight};
}

void AddSlotMachine(LayoutWriter& layout)
{
    // The reels' window and the coin tray below it.
    const int inner = kSlotFrame.width - 2 * kLeftInset;
    const art::RoundedBox reels{kLeftInset + 10, kJarTop - kSlotFrame.y - 6, inner - 30.0, kJarHeight + 12, 10};
    const art::RoundedBox tray{kLeftInset + 40, kSlotFrame.height - 42, inner - 88.0, 20, 10};
    layout.Picture("slot/frames/frame_5", kSlotFrame,
                   [&](Canvas& canvas)
                   {
                       art::SlotMachinePlate(canvas, reels, tray);
                       // The machine draws its frame over the jars (and the fifth slot's sign):
                       // each jar's place is a window, or the jars would not be seen.
                       cairo_t* cr = canvas.Cr();
                       cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                       for (int j = 0; j < 5; ++j)
                       {
                           const LayoutRect jar = Jar(j);
                           cairo_new_path(cr);
                           canvas.RoundedRect(jar.x - kSlotFrame.x, jar.y - kSlotFrame.y, jar.width, jar.height, 10);
                           cairo_fill(cr);
                       }
                       cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                   });
    layout.Picture(
        "slot/frames/middle_frame_5",
        {kSlotFrame.x + kLeftInset + 8, kJarTop - 8, kSlotFrame.width - 2 * kLeftInset - 22, kJarHeight + 16},
        [](Canvas& canvas) { art::SlotWindow(canvas); });
    for (int j = 0; j < 4; ++j)
    {
        const int colour = j + 1;
        const std::string name = kColourNames[static_cast<std::size_t>(j)];
        const std::string prefix = "slot/colors/" + name + "/" + name;
        const LayoutRect back = Jar(j);
        const Rgba tint = art::ChipColour(colour);
        layout.Picture(prefix + "_back", back, [&](Canvas& canvas) { art::JarGlass(canvas, tint); });
        // The fill sits inside the glass; even x and y, as the fill's drawing wants.
        const LayoutRect fill{back.x + 4, back.y + 4, kJarWidth - 8, kJarHeight - 8};
        layout.Picture(prefix + "_full", fill, [&](Canvas& canvas) { art::JarFill(canvas, tint); });
        const LayoutRect gem{back.x + 3, back.Bottom() - 36, 30, 30};
        layout.Picture(prefix + "_gem", gem, [&](Canvas& canvas) { art::ChipPiece(canvas, colour, 15, 15, 26); });
        layout.Area(prefix + "_gem_txt", gem);
    }
    layout.Picture("slot/colors/purple/purple_back", Jar(4),
                   [](Canvas& canvas) { art::JarGlass(canvas, style::kCrystal); });
    layout.Picture("slot/slot_back/slot_back", Jar(0), [](Canvas& canvas) { art::ReelDrum(canvas); });
    static const char* const kIcons[4] = {"time_ico", "luck_ico", "score_ico", "gem_ico"};
    for (int kind = 0; kind < 4; ++kind)
    {
        layout.Picture(std::string("slot/icons/") + kIcons[kind],
                       {kSlotFrame.x + kLeftInset + 26 + kind * 40, kSlotFrame.Bottom() - 46, 32, 32},
                       [&](Canvas& canvas) { art::ReelIcon(canvas, kind, 16, 16, 31); });
    }
    const LayoutRect purple = Jar(4);
    const LayoutRect sign{purple.x - 4, purple.y - 4, purple.width + 8, purple.height + 8};
    layout.Picture("slot/buy_slot/slot_buy_back", sign,
                   [&](Canvas& canvas) { art::Key(canvas, 0, 0, sign.width, sign.height, 12, art::Violet(), false); });
    layout.Picture("slot/buy_slot/slot_buy", {sign.x + 2, sign.CentreY() - 40, sign.width - 4, 80},
                   [](Canvas& canvas) { art::BuyJarSign(canvas); });
}

void AddFifthSlotDialog(LayoutWriter& layout)
{
    const LayoutRect plate{240, 356, 380, 304};
    layout.Picture("slot/frame_back", plate,
                   [&](Canvas& canvas) { art::Plate(canvas, 0, 0, plate.width, plate.height, style::kRadiusDialog); });
    layout.Area("slot/buy_txt", {plate.x + 28, plate.y + 26, plate.width - 56, 96});
    const LayoutRect button{plate.CentreX() - 100, plate.y + 132, 200, 64};
    AddButton(layout, ButtonNames::Under("slot/buy"), button, art::Green());
    // "Only", the price and the crystal read as one row across the middle of the button; the
    // crystal stands half its height below the button's top (where the game puts it).
    layout.Picture("slot/gem", {button.Right() - 66, button.y + 16, 32, 32},
                   [](Canvas& canvas) { art::Crystal(canvas, 16, 16, 30); });
    layout.Area("slot/text_on_but", {button.x + 16, button.y + 10, 84, 44});
    layout.Area("slot/slot_cost", {button.x + 88, button.y + 10, 46, 44});
    layout.Area("slot/slot_tips_txt", {plate.x + 28, button.Bottom() + 22, plate.width - 56, 72});
}

// ---- menu button and message plate --------------------------------------------------------------

void AddMenuAndMessage(LayoutWriter& layout)
{
    AddButton(layout, ButtonNames::Under("menu"), kMenuButton, art::Blue());
    const LayoutRect plate{metrics::kScreenWidth / 2 - 250, metrics::kScreenHeight / 2 - 68, 500, 136};
    layout.Picture("start_end/start_txt_back", plate, [](Canvas& canvas) { art::MessagePlate(canvas); });
}

// ---- quest icons --------------------------------------------------------------------------------

bool WriteQuestIcons(DataSet& set)
{
    static const char* const kNames[17] = {"any_chips",   "red_chip", "blue_chip",   "green_chip", "yellow_chip",
                                           "any_figures", "g_figure", "line_figure", "z_figure",   "bomb_figure",
                                           "any_bonus",   "bomb",     "lightning",   "chain_bomb", "chain_light",
                                           "scores",      "slot"};
    LayoutWriter icons("data/gui/quest_icons");
    for (int kind = 0; kind < 17; ++kind)
    {
        icons.Picture(std::string("quest_icon/") + kNames[kind],
                      {metrics::kQuestIconX, metrics::kQuestIconY, metrics::kQuestIcon, metrics::kQuestIcon},
                      [kind](Canvas& canvas) { art::QuestIcon(canvas, kind); });
    }
    return icons.Write(set);
}

} // namespace

bool InterfaceLayoutModule::Make(DataSet& set)
{
    LayoutWriter layout("data/gui/interface");
    AddBoard(layout);
    AddFigurePanel(layout);
    AddQuestPanel(layout);
    AddScoreAndTime(layout);
    AddSlotMachine(layout);
    AddFifthSlotDialog(layout);
    AddMenuAndMessage(layout);
    return layout.Write(set) && WriteQuestIcons(set);
}

} // namespace datagen
