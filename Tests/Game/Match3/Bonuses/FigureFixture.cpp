#include "Tests/Game/Match3/Bonuses/FigureFixture.h"

#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Game/Match3/Bonuses/ShapeManager.h"
#include "Tests/Support/PngFile.h"

#include <sstream>
#include <string>

namespace test
{

namespace
{

constexpr const char* kFolder = "data/gui/figures/";
constexpr int kSlotX = 900;

/// The top of type's slot.
int SlotY(int type)
{
    return 10 + 120 * (type - 1);
}

/// Writes picture name as a width × height rectangle of fill at (x, y).
void AddPicture(std::ostringstream& xml, const TempFolder& folder, const std::string& name, int x, int y,
                unsigned width, unsigned height, std::uint32_t fill)
{
    xml << "  <Layer name=\"" << name << "\" x=\"" << x << "\" y=\"" << y << "\" width=\"" << width << "\" height=\""
        << height << "\"/>\n";
    folder.WriteFile(
        kFolder + name + ".png",
        EncodePng(width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, fill)));
}

} // namespace

void FigureFixture::TearDown()
{
    mPanel.reset();
    BoardFixture::TearDown();
}

void FigureFixture::WritePanelLayout() const
{
    static const char* const icons[] = {"chain_light", "lightning", "chain_bomb", "bomb"};
    std::ostringstream xml;
    xml << "<Layers>\n";
    for (int type = 1; type <= 4; ++type)
    {
        const std::string k = std::to_string(type);
        const std::string figure = "tetris_bonuses/figure_" + k + "/";
        for (int stage = 1; stage <= 5; ++stage)
            AddPicture(xml, mFolder, "tetris_bonuses/" + k + "/" + k + "_" + std::to_string(stage), kSlotX, SlotY(type),
                       100, 110, 0xFFF0E0C0);
        AddPicture(xml, mFolder, figure + "teris_empty", kSlotX + 10, SlotY(type) + 10, 80, 40, 0x40000000);
        AddPicture(xml, mFolder, figure + icons[type - 1], kSlotX + 60, SlotY(type) + 60, 30, 30, 0xFF8040C0);
        for (int square = 1; square <= 4; ++square)
            AddPicture(xml, mFolder, figure + "figure_" + k + "_" + std::to_string(square),
                       kSlotX + 10 + 20 * (square - 1), SlotY(type) + 20, 20, 20, 0xFF30B040);
    }
    AddPicture(xml, mFolder, "frame/frame_bottom", kSlotX - 10, 0, 120, 500, 0x80402010);
    xml << "</Layers>\n";
    mFolder.WriteFile(std::string(kFolder) + "layers.xml", xml.str());
}

BoardRig& FigureFixture::MakeFigureRig(const std::vector<int>& types)
{
    mPanel.reset();
    BoardRig::Options options;
    options.effects = true;
    BoardRig& rig = MakeRig(options);
    rig.Field().availableFigures = types;
    WritePanelLayout();
    const std::unique_ptr<file::ImageContainer> layout =
        file::FileManager::Instance()->OpenImageContainer(L"data/gui/figures");
    mPanel = std::make_unique<ShapePanel>();
    EXPECT_EQ(mPanel->Init(&rig.Field(), layout.get()), OB_OK);
    rig.Field().shapePanel = mPanel.get();
    return rig;
}

void FigureFixture::Prime(int type, int count)
{
    for (int figure = 0; figure < count; ++figure)
    {
        EXPECT_EQ(mPanel->TakeBonusForFigure(type), 0);
        mPanel->AddFigure(type);
    }
}

bool FigureFixture::Land(float dt, int maxFrames)
{
    for (int frame = 0; frame < maxFrames; ++frame)
    {
        if (mRig->Board().GetShapes().GetFlying().empty())
            return true;
        mRig->Step(dt);
        mPanel->Update(dt);
    }
    return mRig->Board().GetShapes().GetFlying().empty();
}

math::Vector3 FigureFixture::SlotCentre(int type)
{
    return {static_cast<float>(kSlotX + 50), static_cast<float>(SlotY(type) + 30), 0.0f};
}

} // namespace test
