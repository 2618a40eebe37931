#include "Game/Match3/Panels/QuestIconName.h"

#include <iterator>

namespace
{

/// The icon of each quest kind in the quest-icon layout.
const wchar_t* const kIcons[] = {L"quest_icon/any_chips",   L"quest_icon/red_chip",    L"quest_icon/blue_chip",
                                 L"quest_icon/green_chip",  L"quest_icon/yellow_chip", L"quest_icon/any_figures",
                                 L"quest_icon/g_figure",    L"quest_icon/line_figure", L"quest_icon/z_figure",
                                 L"quest_icon/bomb_figure", L"quest_icon/any_bonus",   L"quest_icon/bomb",
                                 L"quest_icon/lightning",   L"quest_icon/chain_bomb",  L"quest_icon/chain_light",
                                 L"quest_icon/scores",      L"quest_icon/slot"};

} // namespace

const wchar_t* QuestIconName(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(std::size(kIcons)))
        return nullptr;
    return kIcons[kind];
}
