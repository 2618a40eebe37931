#include "Tools/DataGen/MusicModule.h"

#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/OggWriter.h"

namespace datagen
{

std::vector<std::string> MusicModule::MenuTracks()
{
    return {"menu.ogg"};
}

std::vector<std::string> MusicModule::GameTracks()
{
    return {"game1.ogg", "game2.ogg"};
}

std::vector<SongPlan> MusicModule::Plans()
{
    SongPlan menu;
    menu.file = "menu.ogg";
    menu.bpm = 90;
    menu.root = 65; // F major: calm and warm
    menu.progression = {0, 5, 3, 4, 0, 5, 1, 4};
    menu.bars = 24;
    menu.drums = false;
    menu.bellLead = true;
    menu.seed = 3;

    SongPlan game1;
    game1.file = "game1.ogg";
    game1.bpm = 116;
    game1.root = 67; // G major: bright and busy
    game1.progression = {0, 4, 5, 3, 0, 4, 3, 4};
    game1.bars = 32;
    game1.bellLead = false;
    game1.seed = 11;

    SongPlan game2;
    game2.file = "game2.ogg";
    game2.bpm = 108;
    game2.root = 69; // A minor: a little mystery
    game2.minor = true;
    game2.progression = {0, 5, 2, 6, 0, 3, 6, 4};
    game2.bars = 30;
    game2.bellLead = true;
    game2.seed = 29;
    return {menu, game1, game2};
}

bool MusicModule::Make(DataSet& set)
{
    const Composer composer;
    const OggWriter writer(0.3f);
    for (const SongPlan& plan : Plans())
    {
        const std::string item = "data/music/" + plan.file;
        const AudioBuffer buffer = composer.Render(plan);
        if (buffer.Frames() < static_cast<std::size_t>(60 * AudioBuffer::kRate))
            return set.Fail(item, "shorter than a minute");
        const std::string bytes = writer.Encode(buffer);
        if (bytes.empty())
            return set.Fail(item, "the encoder refused it");
        if (!set.Write(item, bytes))
            return false;
    }
    return true;
}

} // namespace datagen
