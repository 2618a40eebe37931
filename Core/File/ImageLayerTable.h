#pragma once

#include "Core/Base/ImageInfo.h"

#include <map>
#include <string>
#include <vector>

namespace file
{

/// name with every letter in lower case (Unicode simple case mapping), so that names that differ
/// only in case compare equal.
std::wstring FoldLayerName(const std::wstring& name);

/// The layers of a layout: found by name without regard to case, listed in reading order. Each
/// name is held once; a later layer of a name already held is left out, so the count and the
/// list always agree.
class ImageLayerTable
{
public:
    /// Holds layer under its name, at the end of the list. Null, holding nothing, when a layer
    /// of that name (in any case) is held already.
    base::ImageInfo* Insert(const base::ImageInfo& layer);

    /// The layer of name (in any case), or null.
    const base::ImageInfo* Find(const std::wstring& name) const;

    /// The index-th layer in reading order, or null outside the list.
    const base::ImageInfo* At(int index) const;

    /// The number of layers held.
    int GetCount() const { return static_cast<int>(mList.size()); }

    /// The layers in reading order.
    const std::vector<base::ImageInfo*>& GetList() const { return mList; }

private:
    std::map<std::wstring, base::ImageInfo> mByName; // by folded name
    std::vector<base::ImageInfo*> mList;
};

} // namespace file
