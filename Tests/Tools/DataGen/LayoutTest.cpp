#include "Core/Base/ImageInfo.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Tests/Tools/DataGen/DataFixture.h"
#include "Tests/Tools/DataGen/LayoutCatalogue.h"
#include "Tools/DataGen/Style.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

// The data check of the layouts: every layout the game opens, from the folder and from the pack,
// holds every element the game looks up, each picture decodes at the size its list gives, and
// the layouts keep the geometry the game's screens rely on.

namespace
{

std::wstring Wide(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

/// The layouts read from the data folder on disk: no pack mounted.
class LayoutFolderTest : public ::testing::Test
{
protected:
    test::LogCapture mLog;
    test::CurrentDirectoryGuard mGuard{test::DataFixture::Root()};
};

TEST_F(LayoutFolderTest, TheCatalogueCountsEveryNameOnce)
{
    // 11 layouts, 367 names of which 310 are pictures: the inventory's totals.
    std::size_t names = 0, pictures = 0;
    for (const test::CatalogueLayout& layout : test::GameLayouts())
    {
        std::set<std::string> seen;
        for (const test::CatalogueElement& element : layout.elements)
        {
            EXPECT_TRUE(seen.insert(element.name).second) << layout.folder << ": " << element.name;
            pictures += element.kind == test::ElementKind::Picture ? 1 : 0;
        }
        names += layout.elements.size();
    }
    EXPECT_EQ(test::GameLayouts().size(), 11u);
    EXPECT_EQ(names, 367u);
    EXPECT_EQ(pictures, 310u);
}

TEST_F(LayoutFolderTest, EveryLayoutHoldsEveryNameTheGameLooksUpWithEachPictureBesideIt)
{
    for (const test::CatalogueLayout& layout : test::GameLayouts())
    {
        const std::unique_ptr<file::ImageContainer> container =
            file::FileManager::Instance()->OpenImageContainer(Wide(layout.folder));
        ASSERT_NE(container, nullptr) << layout.folder;
        EXPECT_TRUE(std::filesystem::is_regular_file(test::DataFixture::Root() / (layout.folder + "/layers.xml")));
        for (const test::CatalogueElement& element : layout.elements)
        {
            const base::ImageInfo* info = container->GetImageInfo(Wide(element.name));
            ASSERT_NE(info, nullptr) << layout.folder << " lacks " << element.name;
            if (element.kind == test::ElementKind::Picture)
            {
                EXPECT_TRUE(container->ImageExists(Wide(element.name)))
                    << layout.folder << ": no picture of " << element.name;
                EXPECT_GT(info->rect.w * info->rect.h, 0) << layout.folder << ": " << element.name;
            }
        }
    }
}

/// The layouts read through the pack, drawn through the render.
class LayoutPackTest : public test::DataRenderFixture
{
};

TEST_F(LayoutPackTest, EveryPictureDecodesFromThePackAtTheSizeItsListGives)
{
    const std::unique_ptr<file::FileInfo> list =
        file::FileManager::Instance()->OpenFile(L"data/gui/interface/layers.xml", nullptr, 0, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsInArchive());
    for (const test::CatalogueLayout& layout : test::GameLayouts())
    {
        const std::unique_ptr<file::ImageContainer> container =
            file::FileManager::Instance()->OpenImageContainer(Wide(layout.folder));
        ASSERT_NE(container, nullptr) << layout.folder;
        for (const test::CatalogueElement& element : layout.elements)
        {
            base::ImageInfo info;
            std::unique_ptr<render::Image> picture;
            const bool isPicture = element.kind == test::ElementKind::Picture;
            if (!isPicture)
            {
                EXPECT_NE(container->GetImageInfo(Wide(element.name)), nullptr)
                    << layout.folder << ": " << element.name;
                continue;
            }
            ASSERT_EQ(GetRender()->CreateImage(Wide(element.name), container.get(), picture, &info), OB_OK)
                << layout.folder << ": " << element.name;
            const base::ImageInfo* listed = container->GetImageInfo(Wide(element.name));
            ASSERT_NE(listed, nullptr);
            EXPECT_EQ(static_cast<int>(picture->GetWidth()), listed->rect.w) << layout.folder << ": " << element.name;
            EXPECT_EQ(static_cast<int>(picture->GetHeight()), listed->rect.h) << layout.folder << ": " << element.name;
        }
    }
    ExpectCleanLog();
}

TEST_F(LayoutPackTest, TheSlotMachinesFrameLeavesEachJarAWindow)
{
    // The game draws the machine's frame over its jars and the fifth slot's sign.
    const std::unique_ptr<file::ImageContainer> container =
        file::FileManager::Instance()->OpenImageContainer(L"data/gui/interface");
    ASSERT_NE(container, nullptr);
    base::ImageInfo info;
    std::unique_ptr<render::Image> frame;
    ASSERT_EQ(GetRender()->CreateImage(L"slot/frames/frame_5", container.get(), frame, &info), OB_OK);
    for (const char* jar : {"slot/colors/red/red_back", "slot/colors/blue/blue_back", "slot/colors/green/green_back",
                            "slot/colors/yellow/yellow_back", "slot/colors/purple/purple_back"})
    {
        const base::ImageInfo* back = container->GetImageInfo(Wide(jar));
        ASSERT_NE(back, nullptr) << jar;
        for (const auto& [dx, dy] : {std::pair{0.5f, 0.5f}, std::pair{0.2f, 0.1f}, std::pair{0.8f, 0.9f}})
        {
            const int x = back->rect.x - info.rect.x + static_cast<int>(static_cast<float>(back->rect.w) * dx);
            const int y = back->rect.y - info.rect.y + static_cast<int>(static_cast<float>(back->rect.h) * dy);
            EXPECT_EQ(frame->HitTest(x, y), 0) << jar << " at " << dx << ", " << dy;
        }
    }
}

TEST_F(LayoutPackTest, EachSlidersFrameClosesRoundItsGroove)
{
    // The frame is drawn over the groove (the slider's back): its ring follows the groove's
    // round ends, so nothing of the dialog shows between them at the corners of the groove's box.
    for (const auto& [folder, slider] : {std::pair{"data/gui/ingame_menu", "ingame_menu/sound/sound"},
                                         std::pair{"data/gui/ingame_menu", "ingame_menu/music/music"},
                                         std::pair{"data/gui/options", "main_options/sound/sound"},
                                         std::pair{"data/gui/options", "main_options/music/music"}})
    {
        SCOPED_TRACE(slider);
        const std::unique_ptr<file::ImageContainer> container =
            file::FileManager::Instance()->OpenImageContainer(Wide(folder));
        ASSERT_NE(container, nullptr);
        const base::ImageInfo* back = container->GetImageInfo(Wide(std::string(slider) + "_back"));
        ASSERT_NE(back, nullptr);
        base::ImageInfo info;
        std::unique_ptr<render::Image> frame;
        ASSERT_EQ(GetRender()->CreateImage(Wide(std::string(slider) + "_frame"), container.get(), frame, &info), OB_OK);
        // 3 pixels in from each corner of the box: outside the groove's round end.
        const base::Rect& g = back->rect;
        for (const auto& [x, y] : {std::pair{g.x + 3, g.y + 3}, std::pair{g.x + g.w - 4, g.y + 3},
                                   std::pair{g.x + 3, g.y + g.h - 4}, std::pair{g.x + g.w - 4, g.y + g.h - 4}})
            EXPECT_NE(frame->HitTest(x - info.rect.x, y - info.rect.y), 0) << "the groove's corner " << x << ", " << y;
        EXPECT_EQ(frame->HitTest(g.x + g.w / 2 - info.rect.x, g.y + g.h / 2 - info.rect.y), 0) << "open over the bar";
    }
}

// ---- geometry ------------------------------------------------------------------------------------

/// The rectangles of the layouts, read as the game reads them (through the pack).
class LayoutGeometryTest : public test::DataFixture
{
protected:
    /// The rectangle of name in folder ("interface" for "data/gui/interface").
    base::Rect R(const std::string& folder, const std::string& name)
    {
        std::unique_ptr<file::ImageContainer>& container = mLayouts[folder];
        if (!container)
            container = file::FileManager::Instance()->OpenImageContainer(Wide("data/gui/" + folder));
        const base::ImageInfo* info = container ? container->GetImageInfo(Wide(name)) : nullptr;
        if (info == nullptr)
        {
            ADD_FAILURE() << folder << " has no " << name;
            return {};
        }
        return info->rect;
    }

    static bool Inside(const base::Rect& inner, const base::Rect& outer)
    {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    }
    static bool Overlap(const base::Rect& a, const base::Rect& b)
    {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    static const base::Rect kScreen;

    std::map<std::string, std::unique_ptr<file::ImageContainer>> mLayouts;
};

const base::Rect LayoutGeometryTest::kScreen{0, 0, 1024, 768};

TEST_F(LayoutGeometryTest, ChipsAndBonusesSitOnTheirMarkersOnACellGridOfThePitchOfTheLightningStrips)
{
    for (const std::string piece : {"chips/red_chip", "chips/blue_chip", "chips/green_chip", "chips/yellow_chip",
                                    "bomb", "lightning", "chain_bomb", "chain_light"})
    {
        const std::string marker = piece.ends_with("_chip") ? piece.substr(0, piece.size() - 5) + "_c" : piece + "_c";
        const base::Rect picture = R("interface", "field/" + piece);
        const base::Rect centre = R("interface", "field/" + marker);
        EXPECT_EQ(centre.x, picture.x + picture.w / 2) << piece;
        EXPECT_EQ(centre.y, picture.y + picture.h / 2) << piece;
        EXPECT_LE(picture.w, static_cast<int>(datagen::style::kCellPitch) + 4) << piece;
    }
    const base::Rect first = R("interface", "field/chips/l_t");
    const base::Rect last = R("interface", "field/chips/r_b");
    EXPECT_FLOAT_EQ(static_cast<float>(last.x - first.x) / 7, datagen::style::kCellPitch);
    EXPECT_FLOAT_EQ(static_cast<float>(last.y - first.y) / 7, datagen::style::kCellPitch);
    // The chess board's squares centre on the cells: the board is centred on the grid and holds it.
    const base::Rect chess = R("interface", "field/chess/chees");
    const int half = static_cast<int>(datagen::style::kCellPitch) / 2;
    EXPECT_EQ(chess.x + chess.w / 2, (first.x + last.x) / 2);
    EXPECT_EQ(chess.y + chess.h / 2, (first.y + last.y) / 2);
    EXPECT_TRUE(
        Inside({first.x - half, first.y - half, last.x - first.x + 2 * half, last.y - first.y + 2 * half}, chess));
    // The level messages (scene "text_move") stand over the board.
    EXPECT_TRUE(Inside({static_cast<int>(datagen::style::kMessageX), static_cast<int>(datagen::style::kMessageY), 1, 1},
                       chess));
    EXPECT_TRUE(Inside(R("interface", "start_end/start_txt_back"), chess));
}

TEST_F(LayoutGeometryTest, PanelsStandOnTheSideTheySlideInFrom)
{
    // Quests, score, slot machine and menu button slide in from the left; the time line and the
    // figure panel with the board from the right.
    for (const char* left : {"quests/quests_back", "time_score/score_back", "slot/frames/frame_5", "menu/sh"})
    {
        const base::Rect r = R("interface", left);
        EXPECT_LE(r.x + r.w, R("interface", "field/chess/chees").x) << left;
        EXPECT_TRUE(Inside(r, kScreen)) << left;
    }
    for (const char* right : {"timer/timer_back", "frame/frame__up", "frame/frame_bottom", "tetris_bonuses/1/1_1"})
    {
        const base::Rect r = R("interface", right);
        const base::Rect chess = R("interface", "field/chess/chees");
        EXPECT_GE(r.x, chess.x + chess.w) << right;
        EXPECT_TRUE(Inside(r, kScreen)) << right;
    }
}

TEST_F(LayoutGeometryTest, TheTimeLineAndTheFigurePanelFitTheirParts)
{
    const base::Rect bar = R("interface", "timer/timer_back");
    const base::Rect glow = R("interface", "timer/timer_effect");
    const base::Rect marker = R("interface", "timer/timer_count");
    EXPECT_EQ(glow.y, bar.y);
    EXPECT_EQ(glow.h, bar.h);
    EXPECT_LT(marker.h, bar.h);
    EXPECT_EQ(marker.x + marker.w / 2, bar.x + bar.w / 2);
    EXPECT_TRUE(Inside(bar, R("interface", "frame/frame__up")));
    for (int k = 1; k <= 4; ++k)
    {
        const std::string n = std::to_string(k);
        const base::Rect slot = R("interface", "tetris_bonuses/" + n + "/" + n + "_1");
        EXPECT_TRUE(Inside(R("interface", "tetris_bonuses/figure_" + n + "/teris_empty"), slot)) << k;
        for (int s = 1; s <= 4; ++s)
            EXPECT_TRUE(
                Inside(R("interface", "tetris_bonuses/figure_" + n + "/figure_" + n + "_" + std::to_string(s)), slot))
                << k;
        EXPECT_TRUE(Inside(R("interface", "tetris_bonuses/" + n + "/" + n + "_5"), slot)) << k;
        EXPECT_TRUE(Inside(slot, R("interface", "frame/frame_bottom"))) << k;
    }
}

TEST_F(LayoutGeometryTest, TheSlotMachineHoldsItsReelsInItsJars)
{
    const base::Rect icon = R("interface", "slot/icons/time_ico");
    for (const char* other : {"slot/icons/luck_ico", "slot/icons/score_ico", "slot/icons/gem_ico"})
    {
        EXPECT_EQ(R("interface", other).w, icon.w) << other;
        EXPECT_EQ(R("interface", other).h, icon.h) << other;
    }
    EXPECT_LE(icon.h, 35); // the reel's icons are 35 pixels apart
    const base::Rect window = R("interface", "slot/slot_back/slot_back");
    EXPECT_EQ(window.w, icon.w + 4);
    EXPECT_GE(window.h, 106 + icon.h - 2);
    EXPECT_LE(window.h, 106 + icon.h + 2);
    const base::Rect frame = R("interface", "slot/frames/frame_5");
    for (const std::string c : {"red", "blue", "green", "yellow"})
    {
        const std::string prefix = "slot/colors/" + c + "/" + c;
        const base::Rect back = R("interface", prefix + "_back");
        const base::Rect fill = R("interface", prefix + "_full");
        EXPECT_EQ(back.w, icon.w + 4) << c;
        EXPECT_EQ(back.h, window.h) << c;
        EXPECT_TRUE(Inside(back, frame)) << c;
        EXPECT_EQ(fill.x % 2, 0) << c;
        EXPECT_EQ(fill.y % 2, 0) << c;
        EXPECT_TRUE(Inside(fill, back)) << c;
        EXPECT_TRUE(Inside(R("interface", prefix + "_gem"), back)) << c;
    }
    const base::Rect purple = R("interface", "slot/colors/purple/purple_back");
    EXPECT_EQ(purple.w, icon.w + 4);
    EXPECT_TRUE(Inside(purple, R("interface", "slot/buy_slot/slot_buy_back")));
    EXPECT_TRUE(Inside(R("interface", "slot/buy_slot/slot_buy"), R("interface", "slot/buy_slot/slot_buy_back")));
    // The fifth-slot purchase: the crystal stands where the game puts it, half its height below
    // the button's top, and the texts on the button stay on it.
    const base::Rect button = R("interface", "slot/buy/in");
    const base::Rect gem = R("interface", "slot/gem");
    EXPECT_EQ(gem.y, button.y + gem.h / 2);
    EXPECT_TRUE(Inside(gem, button));
    EXPECT_TRUE(Inside(R("interface", "slot/text_on_but"), button));
    EXPECT_TRUE(Inside(R("interface", "slot/slot_cost"), button));
    EXPECT_TRUE(Inside(button, R("interface", "slot/frame_back")));
}

TEST_F(LayoutGeometryTest, QuestIconsFitTheUpperPartOfAQuestCell)
{
    const base::Rect cell = R("start_end", "start/cell");
    const base::Rect summaryCell = R("start_end", "end/cells");
    EXPECT_EQ(summaryCell.w, cell.w);
    EXPECT_EQ(summaryCell.h, cell.h);
    EXPECT_LE(cell.w, R("start_end", "start/quests").w / 4);
    for (const test::CatalogueElement& icon : test::GameLayout("data/gui/quest_icons").elements)
    {
        const base::Rect r = R("quest_icons", icon.name);
        EXPECT_TRUE(Inside(r, {0, 0, cell.w, cell.h * 3 / 4 + 6})) << icon.name;
    }
    EXPECT_LE(R("start_end", "end/complete").w, cell.w / 3);
}

TEST_F(LayoutGeometryTest, TheLevelStartAndSummaryPutTheirTitlesInOnePlace)
{
    // The start centres its title on the title picture, the summary on "start/title_txt".
    const base::Rect picture = R("start_end", "title");
    const base::Rect area = R("start_end", "start/title_txt");
    EXPECT_EQ(picture.x + picture.w / 2, area.x + area.w / 2);
    EXPECT_EQ(picture.y + picture.h / 2, area.y + area.h / 2);
    for (const char* plate : {"start/tale", "start/quests", "end/stars", "end/score", "end/gems", "end/goals"})
        EXPECT_TRUE(Inside(R("start_end", plate), R("start_end", "back"))) << plate;
    const base::Rect tale = R("start_end", "start/tale");
    const base::Rect text = R("start_end", "start/level_txt");
    EXPECT_EQ(tale.x + tale.w / 2, text.x + text.w / 2); // the description is centred on the plate
    EXPECT_TRUE(Inside(text, tale));
}

TEST_F(LayoutGeometryTest, ButtonLooksShareOneRectangleWithTheirBaseBeneath)
{
    // Every normal look ("in") and its hover look ("ac") share one rectangle, so that the button
    // scales about one centre; a base ("sh"), where there is one, lies beneath the face.
    for (const test::CatalogueLayout& layout : test::GameLayouts())
    {
        const std::string folder = layout.folder.substr(std::string("data/gui/").size());
        std::set<std::string> names;
        for (const test::CatalogueElement& element : layout.elements)
            names.insert(element.name);
        for (const std::string& name : names)
        {
            for (const auto& [in, ac, sh] :
                 {std::tuple<std::string, std::string, std::string>{"/in", "/ac", "/sh"}, {"_in", "_ac", "_sh"}})
            {
                if (!name.ends_with(in))
                    continue;
                const std::string stem = name.substr(0, name.size() - in.size());
                const base::Rect face = R(folder, name);
                const base::Rect hover = R(folder, stem + ac);
                EXPECT_TRUE(hover.x == face.x && hover.y == face.y && hover.w == face.w && hover.h == face.h)
                    << folder << ": " << stem;
                if (names.count(stem + sh) != 0)
                {
                    EXPECT_TRUE(Inside(face, R(folder, stem + sh))) << folder << ": " << stem;
                }
            }
        }
    }
}

TEST_F(LayoutGeometryTest, DialogsAndFullScreenArtCoverWhatTheScreenShows)
{
    const base::Rect back = R("main_menu", "back/back");
    EXPECT_TRUE(Inside({-171, 0, 1366, 768}, back));
    const base::Rect ground = R("main_menu", "back/ground");
    EXPECT_LE(ground.x, -171);
    EXPECT_GE(ground.x + ground.w, 1195);
    EXPECT_EQ(ground.y + ground.h, 768);
    // The notice line at (512, 748) stays clear of the buttons.
    EXPECT_LT(R("main_menu", "buttons/exit/sh").y + R("main_menu", "buttons/exit/sh").h, 736);
    for (const auto& [folder, plate] : {std::pair<const char*, const char*>{"level_select", "back"},
                                        {"start_end", "back"},
                                        {"dialog", "title"},
                                        {"ingame_menu", "ingame_menu/ingame_frame"},
                                        {"options", "title"},
                                        {"profile", "title"},
                                        {"tutorial", "title"},
                                        {"upgrade", "tale"}})
        EXPECT_TRUE(Inside(R(folder, plate), kScreen)) << folder;
    // The upgrade shop's plate is its base layer: at the top-left, 1024 wide.
    const base::Rect tale = R("upgrade", "tale");
    EXPECT_EQ(tale.x, 0);
    EXPECT_EQ(tale.y, 0);
    EXPECT_EQ(tale.w, 1024);
    const base::Rect first = R("tutorial", "tutor/tutor_pics/pic1");
    for (int i = 2; i <= 10; ++i)
    {
        const base::Rect pic = R("tutorial", "tutor/tutor_pics/pic" + std::to_string(i));
        EXPECT_TRUE(pic.x == first.x && pic.y == first.y && pic.w == first.w && pic.h == first.h) << i;
    }
    EXPECT_TRUE(Inside(first, R("tutorial", "tutor/levels_back")));
}

TEST_F(LayoutGeometryTest, TheLevelGridFitsTheLockAreaWithEqualMargins)
{
    const base::Rect lock = R("level_select", "lock_back");
    const base::Rect in = R("level_select", "level/in");
    const base::Rect starBack = R("level_select", "level/star_back");
    const float px = std::floor(static_cast<float>(in.w) * 0.5f + static_cast<float>(in.x));
    const float columnStep = (static_cast<float>(lock.x + lock.w) - (px - static_cast<float>(lock.x)) - px) / 6;
    const int buttonHeight = starBack.y + starBack.h - in.y;
    const float rowStep = (static_cast<float>(lock.y + lock.h - (in.y - lock.y) - buttonHeight - in.y)) * 0.5f;
    EXPECT_GT(columnStep, static_cast<float>(std::max(in.w, starBack.w)));
    EXPECT_GE(rowStep, static_cast<float>(buttonHeight));
    for (const char* part : {"level/ac", "level/sh", "level/locked", "level/lock", "level/star_back", "level/star1",
                             "level/star2", "level/star3"})
    {
        const base::Rect r = R("level_select", part);
        for (int k : {0, 6, 19})
        {
            const base::Rect placed{r.x + static_cast<int>(std::ceil(static_cast<float>(k % 7) * columnStep)),
                                    r.y + static_cast<int>(std::ceil(static_cast<float>(k / 7) * rowStep)), r.w, r.h};
            EXPECT_TRUE(Inside(placed, lock)) << part << " of button " << k + 1;
        }
    }
    for (int s = 1; s <= 3; ++s)
        EXPECT_TRUE(Inside(R("level_select", "level/star" + std::to_string(s)), starBack)) << s;
    EXPECT_TRUE(Inside(R("level_select", "unlock_txt"), lock));
    for (int c = 1; c <= 8; ++c)
    {
        const base::Rect picture = R("level_select", "pictures/chapter_" + std::to_string(c));
        EXPECT_EQ(picture.x, R("level_select", "pictures/chapter_1").x) << c;
        EXPECT_FALSE(Overlap(picture, lock)) << c;
    }
}

TEST_F(LayoutGeometryTest, SlidersMoveTheirKnobAlongTheirBar)
{
    for (const auto& [folder, prefix] : {std::pair<const char*, const char*>{"ingame_menu", "ingame_menu/sound/sound"},
                                         {"ingame_menu", "ingame_menu/music/music"},
                                         {"options", "main_options/sound/sound"},
                                         {"options", "main_options/music/music"}})
    {
        const base::Rect bar = R(folder, std::string(prefix) + "_bar");
        const base::Rect knob = R(folder, std::string(prefix) + "_begunok");
        EXPECT_GT(bar.w, knob.w + 2) << prefix;
        EXPECT_LE(std::abs((knob.y + knob.h / 2) - (bar.y + bar.h / 2)), 1) << prefix;
        EXPECT_TRUE(Inside(bar, R(folder, std::string(prefix) + "_back"))) << prefix;
        EXPECT_TRUE(Inside(bar, R(folder, std::string(prefix) + "_frame"))) << prefix;
    }
}

TEST_F(LayoutGeometryTest, FourPlayerBoxesFitOnTheScreenAndTheirButtonsStayApart)
{
    const base::Rect box = R("profile", "profiles/profile2");
    EXPECT_LE(box.h, 120);
    EXPECT_LE(box.y + 360 + box.h, 768);
    EXPECT_FALSE(Overlap({box.x, box.y + 360, box.w, box.h}, R("profile", "buttons/menu/in")));
    EXPECT_FALSE(Overlap({box.x, box.y + 360, box.w, box.h}, R("profile", "buttons/next/in")));
    for (const char* part : {"profiles/profile1", "profiles/profile_ac", "profiles/stars", "profiles/player_name",
                             "profiles/empty", "profiles/type_name", "profiles/delete_profile", "profiles/123_160",
                             "profiles/done/in", "profiles/del/in", "profiles/done/delete_but"})
        EXPECT_TRUE(Inside(R("profile", part), box)) << part;
    // The yes button, centred on "delete_but", and the no button at the delete button's place.
    const base::Rect yes = R("profile", "profiles/done/delete_but");
    const base::Rect done = R("profile", "profiles/done/in");
    const base::Rect placedYes{yes.x + yes.w / 2 - done.w / 2, yes.y + yes.h / 2 - done.h / 2, done.w, done.h};
    EXPECT_FALSE(Overlap(placedYes, R("profile", "profiles/del/in")));
    EXPECT_FALSE(Overlap(placedYes, R("profile", "profiles/delete_profile")));
}

TEST_F(LayoutGeometryTest, TheCarouselIconsAndLevelMarksKeepTheShopsSpacing)
{
    int activeHeight = 0;
    for (const char* kind : {"time", "lightning", "chain_light", "bomb", "chain_bomb", "slot", "luck"})
    {
        const base::Rect active = R("upgrade", std::string("icons/activ/") + kind);
        const base::Rect inactive = R("upgrade", std::string("icons/inactive/") + kind);
        activeHeight = activeHeight == 0 ? active.h : activeHeight;
        EXPECT_EQ(active.h, activeHeight) << kind;
        EXPECT_LE(active.w, 256) << kind;
        const double ratio = static_cast<double>(inactive.h) / active.h;
        EXPECT_TRUE(ratio >= 0.6 && ratio <= 0.8) << kind << " " << ratio;
    }
    // The strip ends where the inactive icons have faded out (x 90 and 934), inside the plate:
    // an icon is drawn while its middle lies on it.
    const base::Rect strip = R("upgrade", "icons/slide_box");
    EXPECT_EQ(strip.x, 90);
    EXPECT_EQ(strip.x + strip.w, 934);
    EXPECT_TRUE(Inside(strip, R("upgrade", "tale")));
    const base::Rect mark = R("upgrade", "level/full");
    EXPECT_LE(mark.w, 29);
    EXPECT_TRUE(Inside({mark.x, mark.y, mark.w + 4 * 29, mark.h}, R("upgrade", "level/level_back")));
    const base::Rect dot = R("upgrade", "pages/pages_back");
    EXPECT_TRUE(Inside({dot.x - 2 * dot.w, dot.y, 5 * dot.w, dot.h}, R("upgrade", "tale")));
}

} // namespace
