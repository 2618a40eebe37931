#pragma once

#include "Core/Base/LogFormat.h"
#include "Core/Base/LogStyle.h"

#include <memory>
#include <string>
#include <vector>

namespace base
{

class Log;

/// One log statement in flight: a formatted copy per output, fed argument by argument and
/// written to every output when the statement ends.
class LogMessage
{
public:
    /// Prepares a copy of format for every HTML output, then every text output, of log.
    LogMessage(Log* log, const std::wstring& format, const char* file, const char* timestamp, const char* function,
               int line);

    /// As the constructor from a string; a null format counts as empty.
    LogMessage(Log* log, const wchar_t* format, const char* file, const char* timestamp, const char* function,
               int line);

    /// Writes every copy to its output: HTML copies first.
    ~LogMessage();

    LogMessage(const LogMessage&) = delete;
    LogMessage& operator=(const LogMessage&) = delete;

    /// Wraps the HTML copies in the style's tags (nested inside earlier styles).
    void ApplyStyle(const LogStyle& style);

    /// Feeds a wide string to the pending conversion of every copy.
    void ArgWString(const std::wstring& value);

    /// Feeds a 16-bit integer, widened with its sign.
    void ArgShort(short value);

    /// Feeds an integer.
    void ArgInt(int value);

    /// Overloads for the log-site helper.
    void Arg(const std::wstring& value) { ArgWString(value); }
    void Arg(const wchar_t* value) { ArgWString(value != nullptr ? value : L"(null)"); }
    void Arg(short value) { ArgShort(value); }
    void Arg(int value) { ArgInt(value); }

private:
    std::vector<std::unique_ptr<LogFormat>> mHtmlCopies;
    std::vector<std::unique_ptr<LogFormat>> mTextCopies;
};

} // namespace base
