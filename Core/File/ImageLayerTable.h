#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace file
{

/// name with every letter in lower case (Unicode simple case mapping), so that names that differ
/// only in case compare equal.
std::wstring FoldLayerName(const std::wstring& name);

/// The layers of a layout: found by name without regard to case, listed in reading order. Each
/// name is held once; a later layer of a name already held is left out, so the count and the
/// list always agree. Layer is base::ImageInfo or a class derived from it.
template <typename Layer>
class ImageLayerTable
{
public:
    /// Holds layer under its name, at the end of the list. Null, holding nothing, when a layer
    /// of that name (in any case) is held already.
    Layer* Insert(Layer layer)
    {
        auto [entry, inserted] = mByName.try_emplace(FoldLayerName(layer.name), std::move(layer));
        if (!inserted)
            return nullptr;
        mList.push_back(&entry->second);
        return &entry->second;
    }

    /// The layer of name (in any case), or null.
    const Layer* Find(const std::wstring& name) const
    {
        const auto entry = mByName.find(FoldLayerName(name));
        return entry != mByName.end() ? &entry->second : nullptr;
    }

    /// The index-th layer in reading order, or null outside the list.
    const Layer* At(int index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < mList.size() ? mList[index] : nullptr;
    }

    /// The number of layers held.
    int GetCount() const { return static_cast<int>(mList.size()); }

    /// The layers in reading order.
    const std::vector<Layer*>& GetList() const { return mList; }

private:
    std::map<std::wstring, Layer> mByName; // by folded name
    std::vector<Layer*> mList;
};

} // namespace file
