#pragma once

#include "Framework/LayoutLayer.h"

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
}

/// A new image layer (not attached; the caller owns it) of quest kind's icon (0..16) from icons,
/// the layout "data/gui/quest_icons", placed where the layout has it: relative to the quest cell
/// it is put in. No layer for any other kind or without the layout.
gui::LayoutLayer<layer::ImageLayer> GetQuestIcon(file::ImageContainer* icons, int kind);
