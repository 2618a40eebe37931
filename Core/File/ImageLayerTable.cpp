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

} // namespace file
