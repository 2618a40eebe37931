#include "Tools/DataGen/TutorialLayoutModule.h"

#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/GuiParts.h"
#include "Tools/DataGen/PieceArt.h"
#include "Tools/DataGen/Style.h"

#include <string>

namespace datagen
{

namespace
{

constexpr LayoutRect kPlate{192, 56, 640, 648};
constexpr LayoutRect kFrame{232, 158, 560, 280};
constexpr LayoutRect kPicture{kFrame.x + 10, kFrame.y + 10, kFrame.width - 20, kFrame.height - 20};

} // namespace

bool TutorialLayoutModule::Make(DataSet& set)
{
    LayoutWriter layout("data/gui/tutorial");
    layout.Picture("title", kPlate, [](Canvas& canvas) { TitledPlate(canvas, 28, 440); });
    layout.Area("tutor/tutor_title", {metrics::kScreenWidth / 2 - 180, kPlate.y + 8, 360, 60});
    layout.Picture("tutor/levels_back", kFrame,
                   [](Canvas& canvas) { art::Well(canvas, 0, 0, kFrame.width, kFrame.height, 20, 1.5); });
    for (int page = 1; page <= art::kTutorialPages; ++page)
    {
        layout.Picture("tutor/tutor_pics/pic" + std::to_string(page), kPicture,
                       [page](Canvas& canvas) { art::TutorialPicture(canvas, page); });
    }
    layout.Area("tutor/step_1_10", {kFrame.x, kFrame.Bottom() + 8, kFrame.width, 40});
    layout.Area("tutor/tutor_txt", {kFrame.x, kFrame.Bottom() + 52, kFrame.width, 116});
    AddButton(layout, ButtonNames::Under("buttons/back"), {kPlate.x + 24, 616, 96, 72}, art::Blue(),
              style::kRadiusButton, GlyphDecor(art::Glyph::Left));
    AddButton(layout, ButtonNames::Under("buttons/next"), {kPlate.Right() - 120, 616, 96, 72}, art::Green(),
              style::kRadiusButton, GlyphDecor(art::Glyph::Right));
    return layout.Write(set);
}

} // namespace datagen
