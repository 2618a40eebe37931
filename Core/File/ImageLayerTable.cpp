#include "Core/File/ImageLayerTable.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace file
{

namespace
{

/// A locale whose character classes are Unicode's, independent of the process's locale; null
/// when the system has none (only ASCII letters are folded then).
locale_t UnicodeLocale()
{
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

std::wstring FoldLayerName(const std::wstring& name)
{
    const locale_t locale = UnicodeLocale();
    std::wstring folded = name;
    for (wchar_t& c : folded)
    {
        if (locale != nullptr)
            c = static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c), locale));
        else if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return folded;
}

base::ImageInfo* ImageLayerTable::Insert(const base::ImageInfo& layer)
{
    auto [entry, inserted] = mByName.try_emplace(FoldLayerName(layer.name), layer);
    if (!inserted)
        return nullptr;
    mList.push_back(&entry->second);
    return &entry->second;
}

const base::ImageInfo* ImageLayerTable::Find(const std::wstring& name) const
{
    const auto entry = mByName.find(FoldLayerName(name));
    return entry != mByName.end() ? &entry->second : nullptr;
}

const base::ImageInfo* ImageLayerTable::At(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < mList.size() ? mList[index] : nullptr;
}

} // namespace file
