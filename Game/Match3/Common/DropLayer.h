#pragma once

#include "Game/Match3/Common/LayerHolder.h"

/// Takes layer (when any) from its parent, deletes it and clears the pointer.
template <typename T>
void DropLayer(T*& layer)
{
    LayerHolder<T> dropped(layer);
    layer = nullptr;
}
