#include "Core/Base/LogFormat.h"

#include "Core/Base/LogOutput.h"

namespace base
{

LogFormat::LogFormat(const std::wstring& format, const LogEntry& entry, bool html)
    : FormatEngine<wchar_t, true>(format), mEntry(entry), mHtml(html)
{
}

void LogFormat::Flush()
{
    Finish();
    const std::wstring& text = GetResult();
    mEntry.output->Write(mEntry.prefix + (mHtml ? EscapeHtml(text) : text) + mEntry.suffix);
}

std::wstring EscapeHtml(const std::wstring& text)
{
    std::wstring result;
    result.reserve(text.size());
    for (wchar_t c : text)
    {
        // clang-format off
        switch (c)
        {
        case L'&': result += L"&amp;"; break;
        case L'<': result += L"&lt;"; break;
        case L'>': result += L"&gt;"; break;
        default: result += c; break;
        }
        // clang-format on
    }
    return result;
}

} // namespace base
