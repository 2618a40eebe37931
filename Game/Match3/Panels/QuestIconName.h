#pragma once

/// The element of quest kind's icon (0..16) in the layout "data/gui/quest_icons"
/// ("quest_icon/any_chips", ...); null for any other kind.
const wchar_t* QuestIconName(int kind);
