#pragma once

#include "Core/Base/FormatEngine.h"
#include "Core/Base/LogEntry.h"

#include <string>

namespace base
{

/// One copy of a log statement for one output: a wide formatter with signed integers.
/// HTML copies escape "&", "<" and ">" of the message and wrap it in their style's tags.
class LogFormat : public FormatEngine<wchar_t, true>
{
public:
    /// Starts formatting format for the entry's output (first literal run parsed).
    LogFormat(const std::wstring& format, const LogEntry& entry, bool html);

    /// The entry with its prefix and suffix.
    LogEntry& GetEntry() { return mEntry; }

    /// Completes the format and writes prefix + text + suffix to the output in one call.
    void Flush();

private:
    LogEntry mEntry;
    bool mHtml;
};

/// The text with "&", "<" and ">" replaced by their HTML entities.
std::wstring EscapeHtml(const std::wstring& text);

} // namespace base
