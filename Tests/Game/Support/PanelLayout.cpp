#include "Tests/Game/Support/PanelLayout.h"

#include "Tests/Game/Support/FlatLayout.h"
#include "Tests/Game/Support/InterfaceLayout.h"
#include "Tests/Support/FontFixture.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Support/TempFolder.h"

#include <cstdint>
#include <vector>

namespace test
{

namespace
{

using Element = FlatElement;

constexpr std::uint32_t kPlace = kFlatPlace;

/// The panels' elements of "data/gui/interface".
const std::vector<Element>& InterfaceElements()
{
    static const std::vector<Element> elements = {
        {"quests/quests_back", 20, 20, 300, 110, 0xFF404878},
        {"quests/quest1/galka", 52, 36, 24, 24, 0xFF40D040},
        {"quests/quest1/90_90", 34, 92, 60, 24, kPlace},
        {"quests/quest2/galka", 142, 36, 24, 24, 0xFF40D040},
        {"quests/quest2/90_90", 124, 92, 60, 24, kPlace},
        {"quests/quest3/galka", 232, 36, 24, 24, 0xFF40D040},
        {"quests/quest3/90_90", 214, 92, 60, 24, kPlace},
        {"time_score/score_back", 340, 20, 220, 60, 0xFF784840},
        {"time_score/score", 350, 30, 200, 40, kPlace},
        {"timer/timer_back", 940, 120, 40, 400, 0xFF303030},
        {"timer/timer_effect", 944, 124, 32, 392, 0xFF20A0F0},
        {"timer/timer_count", 930, 120, 60, 40, 0xFFE0E0E0},
        {"frame/frame__up", 920, 100, 100, 20, 0xFF806020},
        {"slot/frames/frame_5", 30, 560, 420, 190, 0x60202020},
        {"slot/frames/middle_frame_5", 30, 560, 420, 190, 0x40FFFFFF},
        {"slot/slot_back/slot_back", 0, 0, 60, 140, 0xFF101018},
        {"slot/icons/time_ico", 0, 0, 32, 32, 0xFF20C0F0},
        {"slot/icons/luck_ico", 0, 0, 32, 32, 0xFF40E040},
        {"slot/icons/score_ico", 0, 0, 32, 32, 0xFFF0A020},
        {"slot/icons/gem_ico", 0, 0, 32, 32, 0xFFE040E0},
        {"slot/colors/red/red_back", 40, 580, 60, 140, 0xFF602020},
        {"slot/colors/red/red_full", 50, 590, 40, 120, 0xFFE83040},
        {"slot/colors/red/red_gem", 55, 680, 30, 30, 0xFFFF8080},
        {"slot/colors/red/red_gem_txt", 55, 680, 30, 30, kPlace},
        {"slot/colors/blue/blue_back", 120, 580, 60, 140, 0xFF202060},
        {"slot/colors/blue/blue_full", 130, 590, 40, 120, 0xFF3070E0},
        {"slot/colors/blue/blue_gem", 135, 680, 30, 30, 0xFF80A0FF},
        {"slot/colors/blue/blue_gem_txt", 135, 680, 30, 30, kPlace},
        {"slot/colors/green/green_back", 200, 580, 60, 140, 0xFF206020},
        {"slot/colors/green/green_full", 210, 590, 40, 120, 0xFF30B040},
        {"slot/colors/green/green_gem", 215, 680, 30, 30, 0xFF80FF80},
        {"slot/colors/green/green_gem_txt", 215, 680, 30, 30, kPlace},
        {"slot/colors/yellow/yellow_back", 280, 580, 60, 140, 0xFF606020},
        {"slot/colors/yellow/yellow_full", 290, 590, 40, 120, 0xFFF0C020},
        {"slot/colors/yellow/yellow_gem", 295, 680, 30, 30, 0xFFFFF080},
        {"slot/colors/yellow/yellow_gem_txt", 295, 680, 30, 30, kPlace},
        {"slot/colors/purple/purple_back", 360, 580, 60, 140, 0xFF502060},
        {"slot/buy_slot/slot_buy_back", 360, 580, 60, 140, 0xFF303030},
        {"slot/buy_slot/slot_buy", 370, 630, 40, 40, 0xFFF0F0F0},
        {"slot/frame_back", 240, 300, 380, 300, 0xFFE8D8B0},
        {"slot/buy/in", 330, 430, 200, 60, 0xFF40A040},
        {"slot/buy/ac", 330, 430, 200, 60, 0xFF60D060},
        {"slot/buy/sh", 330, 430, 200, 66, 0xFF205020},
        {"slot/gem", 476, 444, 32, 32, 0xFFE040E0},
        {"slot/text_on_but", 344, 438, 84, 44, kPlace},
        {"slot/slot_cost", 428, 438, 46, 44, kPlace},
        {"slot/buy_txt", 268, 320, 324, 96, kPlace},
        {"slot/slot_tips_txt", 268, 510, 324, 72, kPlace},
    };
    return elements;
}

/// The quest icons of "data/gui/quest_icons", in quest-kind order.
const std::vector<std::string>& QuestIconNames()
{
    static const std::vector<std::string> names = {
        "any_chips", "red_chip",    "blue_chip",   "green_chip",  "yellow_chip", "any_figures",
        "g_figure",  "line_figure", "z_figure",    "bomb_figure", "any_bonus",   "bomb",
        "lightning", "chain_bomb",  "chain_light", "scores",      "slot"};
    return names;
}

/// A 5 × 7 glyph of character c: digits, "/" and the blank.
GlyphShape Glyph(char c)
{
    static const char* const digits[10][7] = {{"XXXXX", "X...X", "X...X", "X...X", "X...X", "X...X", "XXXXX"},
                                              {"..X..", ".XX..", "..X..", "..X..", "..X..", "..X..", ".XXX."},
                                              {"XXXXX", "....X", "....X", "XXXXX", "X....", "X....", "XXXXX"},
                                              {"XXXXX", "....X", "....X", ".XXXX", "....X", "....X", "XXXXX"},
                                              {"X...X", "X...X", "X...X", "XXXXX", "....X", "....X", "....X"},
                                              {"XXXXX", "X....", "X....", "XXXXX", "....X", "....X", "XXXXX"},
                                              {"XXXXX", "X....", "X....", "XXXXX", "X...X", "X...X", "XXXXX"},
                                              {"XXXXX", "....X", "...X.", "..X..", "..X..", "..X..", "..X.."},
                                              {"XXXXX", "X...X", "X...X", "XXXXX", "X...X", "X...X", "XXXXX"},
                                              {"XXXXX", "X...X", "X...X", "XXXXX", "....X", "....X", "XXXXX"}};
    static const char* const slash[7] = {"....X", "...X.", "...X.", "..X..", ".X...", ".X...", "X...."};
    const char* const* rows = c == '/' ? slash : (c >= '0' && c <= '9' ? digits[c - '0'] : nullptr);
    GlyphShape glyph{c, {}, 0.0f, 4.0f, 7.0f};
    if (rows != nullptr)
        glyph.rows.assign(rows, rows + 7);
    return glyph;
}

/// Writes the font "data/font/" + name.
void WriteFont(const TempFolder& folder, const std::string& name)
{
    std::vector<GlyphShape> glyphs;
    for (const char c : std::string("0123456789/ "))
        glyphs.push_back(Glyph(c));
    const ShapedFont font = MakeShapedFont("font" + name + ".png", glyphs);
    folder.WriteFile("data/font/" + name + ".fnt", font.descriptor);
    folder.WriteFile("data/font/font" + name + ".png", EncodePng(font.pageWidth, font.pageHeight, font.page));
}

} // namespace

void WritePanelData(const TempFolder& folder)
{
    WriteFlatLayout(folder, "data/gui/interface/", InterfaceElements());
    std::vector<Element> icons;
    int kind = 0;
    for (const std::string& name : QuestIconNames())
    {
        const std::uint32_t shade = 0xFF000000u | (0x30u + 0x09u * static_cast<std::uint32_t>(kind)) << 16 | 0x8060u;
        icons.push_back({"quest_icon/" + name, 0, 0, 40, 40, shade});
        ++kind;
    }
    WriteFlatLayout(folder, "data/gui/quest_icons/", icons);
    WriteSparkEffects(folder, {"scroll_t1", "slot", "slot_flash", "flash_00"}, 5);
    WriteFont(folder, "24");
    WriteFont(folder, "32");
}

PanelElement FindPanelElement(const std::string& name)
{
    for (const Element& e : InterfaceElements())
    {
        if (e.name == name)
            return {e.x, e.y, e.w, e.h};
    }
    return {};
}

} // namespace test
