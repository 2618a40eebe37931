#include "Core/Base/LogEntry.h"

namespace base
{

namespace
{

std::string Cut(const char* text, std::size_t limit)
{
    if (text == nullptr)
        return {};
    std::string result(text);
    if (result.size() > limit)
        result.resize(limit);
    return result;
}

} // namespace

LogEntry::LogEntry(LogOutput* output, const char* file, const char* timestamp, const char* function, int line)
    : output(output), file(Cut(file, kMaxFile)), timestamp(Cut(timestamp, kMaxTimestamp)),
      function(Cut(function, kMaxFunction)), line(line)
{
}

} // namespace base
