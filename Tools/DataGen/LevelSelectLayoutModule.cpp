#include "Tools/DataGen/LevelSelectLayoutModule.h"

#include "Tools/DataGen/BackgroundArt.h"
#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/GuiParts.h"
#include "Tools/DataGen/Style.h"

namespace datagen
{

namespace
{

constexpr LayoutRect kPlate{62, 24, 900, 720};
constexpr LayoutRect kPicture{232, 100, 560, 150};
constexpr LayoutRect kLock{112, 258, 800, 372};
constexpr int kButton = 84; // level button face
constexpr LayoutRect kFirst{kLock.x + 62 - kButton / 2, kLock.y + 12, kButton, kButton};
constexpr LayoutRect kStarBack{kFirst.CentreX() - 48, kFirst.y + 80, 96, 30};

/// A level button's tone: open levels sky blue, locked ones a muted lavender.
art::Tone LockedTone()
{
    return {Rgba::Hex(0xD4CEE0), Rgba::Hex(0x8E86A3)};
}

/// The chapter's landscape (its background's sky, far and near layers) in a framed window.
bool ChapterPicture(Canvas& canvas, int chapter)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.Width();
    const double h = canvas.Height();
    const double scale = w / BackgroundArt::kWidth;
    cairo_save(cr);
    canvas.RoundedRect(3, 3, w - 6, h - 6, style::kRadiusButton);
    cairo_clip(cr);
    // The screen's band from the far layer's crest down to the near meadow.
    const double top = -340 * scale;
    const bool painted = art::PaintPng(canvas, BackgroundArt::Sky(chapter), 0, top, scale) &&
                         art::PaintPng(canvas, BackgroundArt::Far(chapter), 0,
                                       top + (BackgroundArt::kHeight - BackgroundArt::kFarHeight) * scale, scale) &&
                         art::PaintPng(canvas, BackgroundArt::Near(chapter), 0,
                                       top + (BackgroundArt::kHeight - BackgroundArt::kNearHeight) * scale, scale);
    cairo_restore(cr);
    cairo_new_path(cr);
    canvas.RoundedRect(3, 3, w - 6, h - 6, style::kRadiusButton);
    canvas.SetColor(style::kCaramel);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return painted;
}

} // namespace

bool LevelSelectLayoutModule::Make(DataSet& set)
{
    LayoutWriter layout("data/gui/level_select");
    bool pictures = true;
    layout.Picture("back", kPlate,
                   [](Canvas& canvas) { art::Plate(canvas, 0, 0, kPlate.width, kPlate.height, style::kRadiusDialog); });
    // Wide enough for the longest chapter's name in the title font.
    const LayoutRect ribbon{172, 6, 680, 96};
    layout.Picture("title", ribbon,
                   [&](Canvas& canvas) { art::Ribbon(canvas, 0, 0, ribbon.width, ribbon.height, art::Gold()); });
    layout.Area("chapter_title", {ribbon.x + 80, ribbon.y + 14, ribbon.width - 160, 58});
    for (int chapter = 1; chapter <= 8; ++chapter)
    {
        layout.Picture("pictures/chapter_" + std::to_string(chapter), kPicture,
                       [&](Canvas& canvas) { pictures = ChapterPicture(canvas, chapter) && pictures; });
    }

    // The lock: a veil over the level buttons with a big padlock above its text.
    layout.Picture("lock_back", kLock,
                   [](Canvas& canvas)
                   {
                       cairo_new_path(canvas.Cr());
                       canvas.RoundedRect(0, 0, kLock.width, kLock.height, style::kRadiusButton);
                       canvas.SetColor(style::kInk.WithAlpha(0.72));
                       cairo_fill(canvas.Cr());
                       art::Padlock(canvas, kLock.width / 2.0, 84, 110);
                   });
    layout.Area("unlock_txt", {kLock.x + 40, kLock.y + 170, kLock.width - 80, 180});

    // The level button template: the first button of the grid, its stars below it.
    AddButton(layout, {"level/in", "level/ac", "level/sh"}, kFirst, art::Blue(), 22);
    layout.Picture("level/locked", kFirst,
                   [](Canvas& canvas) { art::Key(canvas, 0, 0, kButton, kButton, 22, LockedTone(), false); });
    layout.Picture("level/lock", {kFirst.Right() - 26, kFirst.Bottom() - 34, 32, 36},
                   [](Canvas& canvas) { art::Padlock(canvas, 16, 18, 34); });
    layout.Picture("level/star_back", kStarBack,
                   [](Canvas& canvas)
                   {
                       art::Key(canvas, 0, 0, kStarBack.width, kStarBack.height, kStarBack.height / 2.0,
                                art::Cream().Shaded(0.15), false);
                       for (int i = 0; i < 3; ++i)
                           art::StarPiece(canvas, 18 + 30 * i, kStarBack.height / 2.0, 10, false);
                   });
    for (int i = 1; i <= 3; ++i)
    {
        layout.Picture("level/star" + std::to_string(i), {kStarBack.x + 4 + 30 * (i - 1), kStarBack.y + 1, 28, 28},
                       [](Canvas& canvas) { art::StarPiece(canvas, 14, 14, 12.5, true); });
    }

    // The chapter's stars, the buttons and the page arrows.
    layout.Picture("stars", {444, 648, 44, 44}, [](Canvas& canvas) { art::StarPiece(canvas, 22, 22, 20, true); });
    layout.Area("1_60", {494, 648, 110, 44});
    AddButton(layout, ButtonNames::Under("menu"), {kLock.x, 644, 210, 64}, art::Blue());
    AddButton(layout, ButtonNames::Under("upgrades"), {kLock.Right() - 210, 644, 210, 64}, art::Violet());
    AddButton(layout, ButtonNames::Under("arrow_left"), {kLock.x - 62, kLock.CentreY() - 32, 64, 64}, art::Gold(), -1,
              GlyphDecor(art::Glyph::Left, 0.6));
    AddButton(layout, ButtonNames::Under("arrow_right"), {kLock.Right() - 2, kLock.CentreY() - 32, 64, 64}, art::Gold(),
              -1, GlyphDecor(art::Glyph::Right, 0.6));
    if (!pictures)
        return set.Fail(layout.Folder(), "a chapter's background cannot be read back");
    return layout.Write(set);
}

} // namespace datagen
