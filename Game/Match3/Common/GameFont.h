#pragma once

#include "Core/Resource/ResourcePtr.h"

namespace layer
{
class TextLayer;
}

/// A text layer in the game font of size pixels ("data/font/" + size, loaded by the game at its
/// start), centred both ways on its position, with no text yet. The caller owns it.
layer::TextLayer* MakeCentredText(int size);
