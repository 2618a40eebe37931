#pragma once

#include "Core/Layer/Layer.h"

/// Takes layer (when any) from its parent, deletes it and clears the pointer.
template <typename T> void DropLayer(T*& layer)
{
    if (layer == nullptr)
        return;
    layer::Layer::RemoveFromParent(layer);
    delete layer;
    layer = nullptr;
}
