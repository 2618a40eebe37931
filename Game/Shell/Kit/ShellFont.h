#pragma once

#include "Core/Resource/ResourcePtr.h"

/// The game font of size pixels: the bitmap font "data/font/" + size (24, 32 or 42), shared
/// through the resource manager and loaded by the game at its start. Dialog titles use 42,
/// button labels 32.
resource::ResourcePtr GetShellFont(int size);
