#include "Tools/DataGen/InterfaceLayoutModule.h"

#include "Tools/DataGen/GuiParts.h"
#include "Tools/DataGen/PieceArt.h"
#include "Tools/DataGen/Style.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace datagen
{

namespace
{

constexpr double kPi = std::numbers::pi;

// ---- the board: 8 × 8 cells kCellPitch apart, centred on the screen ---------------------------
constexpr int kPitch = static_cast<int>(style::kCellPitch);
constexpr int kCells = 8;
constexpr int kBoardLeft = metrics::kScreenWidth / 2 - kCells * kPitch / 2; // 256
constexpr int kBoardTop = metrics::kScreenHeight / 2 - kCells * kPitch / 2; // 128
constexpr int kChip = 60;                                                   // chip pictures
constexpr int kBoardRim = 8;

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

/// The picture of a cream panel plate filling the canvas.
void PanelPlate(Canvas& canvas)
{
    art::Plate(canvas, 0, 0, canvas.Width(), canvas.Height(), style::kRadiusButton + 4);
}

// ---- board ------------------------------------------------------------------------------------

void AddBoard(LayoutWriter& layout)
{
    const int size = kCells * kPitch + 2 * kBoardRim;
    layout.Picture(
        "field/chess/chees", {kBoardLeft - kBoardRim, kBoardTop - kBoardRim, size, size},
        [&](Canvas& canvas)
        {
            cairo_t* cr = canvas.Cr();
            cairo_new_path(cr);
            canvas.RoundedRect(1.5, 1.5, size - 3, size - 3, 22);
            canvas.FillVertical(Rgba::Hex(0xE2AE74), Rgba::Hex(0xB0733F), 0, size);
            canvas.SetColor(style::kInk);
            cairo_set_line_width(cr, style::kOutlineLarge);
            cairo_stroke(cr);
            cairo_save(cr);
            canvas.RoundedRect(kBoardRim, kBoardRim, kCells * kPitch, kCells * kPitch, 14);
            cairo_clip(cr);
            for (int row = 0; row < kCells; ++row)
            {
                for (int column = 0; column < kCells; ++column)
                {
                    canvas.SetColor((row + column) % 2 == 0 ? Rgba::Hex(0xFFF6E6, 0.94) : Rgba::Hex(0xF2D9B2, 0.94));
                    cairo_rectangle(cr, kBoardRim + column * kPitch, kBoardRim + row * kPitch, kPitch, kPitch);
                    cairo_fill(cr);
                }
            }
            cairo_rectangle(cr, 0, 0, size, size);
            canvas.FillVertical(style::kInk.WithAlpha(0.18), style::kInk.WithAlpha(0.0), kBoardRim, kBoardRim + 16);
            cairo_restore(cr);
            cairo_new_path(cr);
        });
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
                   [](Canvas& canvas)
                   {
                       cairo_t* cr = canvas.Cr();
                       cairo_new_path(cr);
                       const double points[][2] = {{4, 6}, {15, 15}, {26, 6}, {26, 14}, {15, 25}, {4, 14}};
                       for (const auto& point : points)
                           cairo_line_to(cr, point[0], point[1]);
                       cairo_close_path(cr);
                       art::Emboss(canvas, style::kCream, 1.6, 1.5);
                   });
    const Rgba squares[3] = {style::kSun, Rgba::Hex(0xFF7FB0), Rgba::Hex(0x5FE0C0)};
    for (int n = 1; n <= 3; ++n)
    {
        layout.Picture("field/figure_chees_" + std::to_string(n), OnCell(n - 1, 2, kPitch),
                       [&](Canvas& canvas)
                       {
                           cairo_t* cr = canvas.Cr();
                           const Rgba colour = squares[n - 1];
                           cairo_new_path(cr);
                           canvas.RoundedRect(2.5, 2.5, kPitch - 5, kPitch - 5, 12);
                           canvas.SetColor(colour.WithAlpha(0.55));
                           cairo_fill_preserve(cr);
                           canvas.SetColor(colour.Mix(Rgba::Hex(0xFFFFFF), 0.4));
                           cairo_set_line_width(cr, 3);
                           cairo_stroke(cr);
                       });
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
                               cairo_t* cr = canvas.Cr();
                               if (stage < 5)
                               {
                                   cairo_new_path(cr);
                                   canvas.RoundedRect(0, 0, slot.width, slot.height, 10);
                                   canvas.FillVertical(style::kCream, Rgba::Hex(0xF8E0BC), 0, slot.height);
                                   cairo_new_path(cr);
                                   art::Well(canvas, well.x - slot.x, well.y - slot.y, well.width, well.height, 12);
                                   cairo_new_path(cr);
                                   cairo_arc(cr, socketX - slot.x, socketY - slot.y, 22, 0, 2 * kPi);
                                   canvas.SetColor(Rgba::Hex(0xE6C79B));
                                   cairo_fill_preserve(cr);
                                   canvas.SetColor(Rgba::Hex(0x9C6435, 0.7));
                                   cairo_set_line_width(cr, 1.5);
                                   cairo_stroke(cr);
                               }
                               const double glow = stage == 5 ? 1.0 : (stage - 1) / 4.0;
                               if (glow > 0)
                               {
                                   cairo_new_path(cr);
                                   canvas.RoundedRect(2, 2, slot.width - 4, slot.height - 4, 10);
                                   canvas.SetColor(style::kSun.WithAlpha(0.9 * glow));
                                   cairo_set_line_width(cr, 4);
                                   cairo_stroke(cr);
                                   canvas.Glow(well.CentreX() - slot.x, well.CentreY() - slot.y, 70,
                                               style::kSun.WithAlpha(0.45 * glow));
                               }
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
    layout.Picture("frame/frame_bottom", kFigurePanel,
                   [&](Canvas& canvas)
                   {
                       cairo_t* cr = canvas.Cr();
                       cairo_new_path(cr);
                       canvas.RoundedRect(1.5, 1.5, kFigurePanel.width - 3, kFigurePanel.height - 3, 20);
                       for (int k = 1; k <= 4; ++k)
                       {
                           const LayoutRect slot = FigureSlot(k);
                           canvas.RoundedRect(slot.Right() - kFigurePanel.x, slot.y - kFigurePanel.y, -slot.width,
                                              slot.height, 10);
                       }
                       art::Rim(canvas, 0, kFigurePanel.height);
                   });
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

void AddQuestPanel(LayoutWriter& layout)
{
    layout.Picture("quests/quests_back", kQuestBack,
                   [&](Canvas& canvas)
                   {
                       PanelPlate(canvas);
                       for (int i = 1; i <= 3; ++i)
                       {
                           const double cy = QuestRowY(i) - kQuestBack.y;
                           art::Well(canvas, kQuestIconCentreX - kQuestBack.x - 38, cy - 38, 76, 76, 38);
                           art::Well(canvas, kQuestCounterX - kQuestBack.x, cy - kQuestCounterHeight / 2.0,
                                     kQuestCounterWidth, kQuestCounterHeight, kQuestCounterHeight / 2.0);
                       }
                   });
    for (int i = 1; i <= 3; ++i)
    {
        const std::string prefix = "quests/quest" + std::to_string(i) + "/";
        layout.Picture(prefix + "galka", {kQuestIconCentreX - 20, QuestRowY(i) - 20, 40, 40},
                       [](Canvas& canvas) { art::CheckBadge(canvas, 20, 20, 38); });
        layout.Area(prefix + "90_90",
                    {kQuestCounterX, QuestRowY(i) - kQuestCounterHeight / 2, kQuestCounterWidth, kQuestCounterHeight});
    }
}

void AddScoreAndTime(LayoutWriter& layout)
{
    layout.Picture("time_score/score_back", kScoreBack,
                   [&](Canvas& canvas)
                   {
                       PanelPlate(canvas);
                       art::Trophy(canvas, kLeftInset + 32, 36, 40);
                       art::Well(canvas, kLeftInset + 52, 14, 160, 44, 22);
                   });
    layout.Area("time_score/score", {kScoreBack.x + kLeftInset + 52, kScoreBack.y + 14, 160, 44});

    layout.Picture("timer/timer_back", kTimerBar,
                   [&](Canvas& canvas)
                   {
                       cairo_new_path(canvas.Cr());
                       canvas.RoundedRect(0, 0, kTimerBar.width, kTimerBar.height, kTimerBar.width / 2.0);
                       canvas.FillVertical(style::kInk.WithAlpha(0.62), style::kInk.WithAlpha(0.45), 0,
                                           kTimerBar.height);
                       cairo_new_path(canvas.Cr());
                   });
    layout.Picture("timer/timer_effect", kTimerBar,
                   [&](Canvas& canvas)
                   {
                       cairo_t* cr = canvas.Cr();
                       cairo_new_path(cr);
                       canvas.RoundedRect(5, 5, kTimerBar.width - 10, kTimerBar.height - 10, kTimerBar.width / 2.0 - 5);
                       canvas.FillVertical(Rgba::Hex(0xFFF0A0), style::kOrange, 0, kTimerBar.height);
                       cairo_new_path(cr);
                       canvas.RoundedRect(11, 12, 8, kTimerBar.height - 24, 4);
                       canvas.SetColor(Rgba::Hex(0xFFFFFF, 0.5));
                       cairo_fill(cr);
                   });
    layout.Picture("timer/timer_count", {kTimerBar.x + 2, kTimerBar.y, kTimerBar.width - 4, 34},
                   [](Canvas& canvas)
                   { art::Key(canvas, 0, 0, canvas.Width(), canvas.Height(), 17, art::Blue(), false); });
    const LayoutRect rim{kTimerBar.x - 6, kTimerBar.y - 8, kTimerBar.width + 12, kTimerBar.height + 16};
    layout.Picture("frame/frame__up", rim,
                   [&](Canvas& canvas)
                   {
                       cairo_t* cr = canvas.Cr();
                       cairo_new_path(cr);
                       canvas.RoundedRect(1.5, 1.5, rim.width - 3, rim.height - 3, rim.width / 2.0 - 1.5);
                       canvas.RoundedRect(rim.width - 7, 8, -(rim.width - 14), rim.height - 16, rim.width / 2.0 - 7);
                       art::Rim(canvas, 0, rim.height);
                       // A glint on the glass.
                       cairo_new_path(cr);
                       canvas.RoundedRect(rim.width - 16, 26, 4, rim.height * 0.3, 2);
                       canvas.SetColor(Rgba::Hex(0xFFFFFF, 0.35));
                       cairo_fill(cr);
                   });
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
    layout.Picture("slot/frames/frame_5", kSlotFrame,
                   [&](Canvas& canvas)
                   {
                       cairo_t* cr = canvas.Cr();
                       art::Plate(canvas, 0, 0, kSlotFrame.width, kSlotFrame.height, style::kRadiusButton + 4);
                       // A row of bulbs along the top, lit alternately gold and berry, and the coin tray below.
                       for (int i = 0; i < 9; ++i)
                       {
                           const double x = kLeftInset + 24 + i * 22.0;
                           canvas.Glow(x, 24, 9, (i % 2 == 0 ? style::kSun : style::kBerry).WithAlpha(0.9), 0.4);
                           cairo_new_path(cr);
                           cairo_arc(cr, x, 24, 4.5, 0, 2 * kPi);
                           canvas.SetColor(Rgba::Hex(0xFFFBEA));
                           cairo_fill(cr);
                       }
                       const int inner = kSlotFrame.width - 2 * kLeftInset;
                       art::Well(canvas, kLeftInset + 10, kJarTop - kSlotFrame.y - 6, inner - 30, kJarHeight + 12, 10);
                       art::Well(canvas, kLeftInset + 40, kSlotFrame.height - 42, inner - 88, 20, 10);
                       // The machine draws its frame over the jars (and the fifth slot's sign):
                       // each jar's place is a window, or the jars would not be seen.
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
        [](Canvas& canvas)
        {
            cairo_t* cr = canvas.Cr();
            cairo_new_path(cr);
            canvas.RoundedRect(3, 3, canvas.Width() - 6, canvas.Height() - 6, 12);
            canvas.SetColor(style::kSun.WithAlpha(0.95));
            cairo_set_line_width(cr, 5);
            cairo_stroke_preserve(cr);
            canvas.SetColor(Rgba::Hex(0xFFF3B0, 0.25));
            cairo_fill(cr);
        });
    const auto jarGlass = [](Canvas& canvas, const Rgba& tint)
    {
        cairo_t* cr = canvas.Cr();
        cairo_new_path(cr);
        canvas.RoundedRect(1, 1, kJarWidth - 2, kJarHeight - 2, 10);
        // Opaque: the jar stands in a window of the frame, with nothing of the frame behind it.
        canvas.FillVertical(tint.Mix(Rgba::Hex(0xFFFFFF), 0.75), tint.Mix(Rgba::Hex(0xFFFFFF), 0.55), 0, kJarHeight);
        canvas.SetColor(style::kInk);
        cairo_set_line_width(cr, style::kOutlineSmall);
        cairo_stroke(cr);
        cairo_new_path(cr);
        canvas.RoundedRect(6, 8, 4, kJarHeight * 0.55, 2);
        canvas.SetColor(Rgba::Hex(0xFFFFFF, 0.6));
        cairo_fill(cr);
    };
    for (int j = 0; j < 4; ++j)
    {
        const int colour = j + 1;
        const std::string name = kColourNames[static_cast<std::size_t>(j)];
        const std::string prefix = "slot/colors/" + name + "/" + name;
        const LayoutRect back = Jar(j);
        const Rgba tint = art::ChipColour(colour);
        layout.Picture(prefix + "_back", back, [&](Canvas& canvas) { jarGlass(canvas, tint); });
        // The fill sits inside the glass; even x and y, as the fill's drawing wants.
        const LayoutRect fill{back.x + 4, back.y + 4, kJarWidth - 8, kJarHeight - 8};
        layout.Picture(prefix + "_full", fill,
                       [&](Canvas& canvas)
                       {
                           cairo_new_path(canvas.Cr());
                           canvas.RoundedRect(0, 0, fill.width, fill.height, 8);
                           canvas.FillVertical(tint.Mix(Rgba::Hex(0xFFFFFF), 0.25), tint.Mix(style::kInk, 0.15), 0,
                                               fill.height);
                           cairo_new_path(canvas.Cr());
                           canvas.RoundedRect(4, 4, 5, fill.height - 8, 2.5);
                           canvas.SetColor(Rgba::Hex(0xFFFFFF, 0.35));
                           cairo_fill(canvas.Cr());
                       });
        const LayoutRect gem{back.x + 3, back.Bottom() - 36, 30, 30};
        layout.Picture(prefix + "_gem", gem, [&](Canvas& canvas) { art::ChipPiece(canvas, colour, 15, 15, 26); });
        layout.Area(prefix + "_gem_txt", gem);
    }
    layout.Picture("slot/colors/purple/purple_back", Jar(4),
                   [&](Canvas& canvas) { jarGlass(canvas, style::kCrystal); });
    layout.Picture("slot/slot_back/slot_back", Jar(0),
                   [](Canvas& canvas)
                   {
                       cairo_t* cr = canvas.Cr();
                       cairo_new_path(cr);
                       canvas.RoundedRect(1, 1, kJarWidth - 2, kJarHeight - 2, 10);
                       cairo_pattern_t* drum = cairo_pattern_create_linear(0, 0, 0, kJarHeight);
                       cairo_pattern_add_color_stop_rgb(drum, 0.0, 0.78, 0.72, 0.66);
                       cairo_pattern_add_color_stop_rgb(drum, 0.5, 1.0, 0.99, 0.96);
                       cairo_pattern_add_color_stop_rgb(drum, 1.0, 0.78, 0.72, 0.66);
                       cairo_set_source(cr, drum);
                       cairo_fill_preserve(cr);
                       cairo_pattern_destroy(drum);
                       canvas.SetColor(style::kInk);
                       cairo_set_line_width(cr, style::kOutlineSmall);
                       cairo_stroke(cr);
                   });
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
                   [](Canvas& canvas)
                   {
                       const double cx = canvas.Width() / 2.0;
                       art::Crystal(canvas, cx, 26, 30);
                       art::DrawGlyph(canvas, art::Glyph::Plus, cx, 60, 24);
                   });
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
    layout.Picture("start_end/start_txt_back", plate,
                   [&](Canvas& canvas)
                   {
                       art::Key(canvas, 8, 8, plate.width - 16, plate.height - 20, 44, art::Violet(), false);
                       cairo_t* cr = canvas.Cr();
                       cairo_new_path(cr);
                       canvas.RoundedRect(18, 18, plate.width - 36, plate.height - 40, 34);
                       canvas.SetColor(style::kSun.WithAlpha(0.9));
                       cairo_set_line_width(cr, 3);
                       cairo_stroke(cr);
                   });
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
