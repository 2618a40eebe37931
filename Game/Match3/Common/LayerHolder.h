#pragma once

#include "Core/Layer/Layer.h"

#include <utility>

/// Owns a layer made by hand. When the holder lets go of it (Reset, a move into the holder,
/// destruction) the layer is first taken out of its parent, so that no tree points at a layer
/// while it is being destroyed, and then deleted. Compares with plain pointers to the layer.
template <typename T>
class LayerHolder
{
public:
    /// Holds nothing.
    LayerHolder() = default;
    /// Holds layer (null: nothing).
    explicit LayerHolder(T* layer) : mLayer(layer) {}
    /// Lets go of the layer.
    ~LayerHolder() { Reset(); }
    /// Takes other's layer; other holds nothing afterwards.
    LayerHolder(LayerHolder&& other) noexcept : mLayer(std::exchange(other.mLayer, nullptr)) {}
    /// Lets go of the layer held and takes other's.
    LayerHolder& operator=(LayerHolder&& other) noexcept
    {
        if (this != &other)
            Reset(std::exchange(other.mLayer, nullptr));
        return *this;
    }
    LayerHolder(const LayerHolder&) = delete;
    LayerHolder& operator=(const LayerHolder&) = delete;

    /// A new layer of type T.
    static LayerHolder Make() { return LayerHolder(new T()); }

    /// Lets go of the layer held (out of its parent, deleted) and holds layer instead.
    void Reset(T* layer = nullptr)
    {
        T* old = std::exchange(mLayer, layer);
        if (old == nullptr)
            return;
        layer::Layer::RemoveFromParent(old);
        delete old;
    }

    /// The layer, or null.
    T* Get() const { return mLayer; }
    /// Member access to the layer.
    T* operator->() const { return mLayer; }
    /// The layer.
    T& operator*() const { return *mLayer; }
    /// True when holder holds layer (null: holds nothing).
    friend bool operator==(const LayerHolder& holder, const T* layer) { return holder.mLayer == layer; }

private:
    T* mLayer = nullptr;
};
