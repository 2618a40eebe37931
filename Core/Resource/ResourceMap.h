#pragma once

#include <map>
#include <string>
#include <utility>

namespace resource
{

/// The resources of type T by name (ordered, case-sensitive): each name's one object and its
/// use count. The entry itself is not a counted share; the count counts handles only.
template <typename T>
using ResourceMap = std::map<std::wstring, std::pair<T*, int*>>;

/// Where a type's map lives: made on the first use of the type, freed with the manager.
template <typename T>
struct ResourceMapSlot
{
    ResourceMap<T>* map = nullptr; ///< the map, or null before the type's first use
    bool registered = false;       ///< a MapDestroyer for the map is in the manager's list
};

} // namespace resource
