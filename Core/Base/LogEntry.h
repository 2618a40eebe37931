#pragma once

#include <string>

namespace base
{

class LogOutput;

/// Where one copy of a log statement goes and what surrounds it. The statement's site is
/// kept (cut at 256, 256 and 2048 characters) but no output writes it.
struct LogEntry
{
    static constexpr std::size_t kMaxFile = 256;
    static constexpr std::size_t kMaxTimestamp = 256;
    static constexpr std::size_t kMaxFunction = 2048;

    /// Fills the entry for output with the statement's site.
    LogEntry(LogOutput* output, const char* file, const char* timestamp, const char* function, int line);

    LogOutput* output;
    std::wstring prefix;
    std::wstring suffix;
    std::string file;
    std::string timestamp;
    std::string function;
    int line;
};

} // namespace base
