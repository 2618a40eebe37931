#include "Core/Base/WFormat.h"

#include <cwchar>

namespace base
{

WFormat& WFormat::Arg(int value)
{
    ArgInt(value);
    return *this;
}

WFormat& WFormat::Arg(const std::wstring& text)
{
    ArgString(text.data(), text.size());
    return *this;
}

WFormat& WFormat::Arg(const wchar_t* text)
{
    ArgString(text, text != nullptr ? std::wcslen(text) : 0);
    return *this;
}

} // namespace base
