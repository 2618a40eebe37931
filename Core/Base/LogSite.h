#pragma once

#include "Core/Base/LogMessage.h"
#include "Core/Base/LogStyle.h"
#include "Core/Base/MainLog.h"

namespace base
{

/// The time stamp of this build ("Mmm dd yyyy hh:mm:ss"), kept with every log entry.
const char* BuildTimestamp();

/// One log statement: formats format (a wide C string or std::wstring) with the arguments (ints,
/// shorts, wide strings) once for every output of the main log and writes each copy. Use through
/// OB_LOG and OB_LOG_BLOCK.
template <typename Format, typename... Args>
void WriteLog(const LogStyle& style, const Format& format, const char* file, const char* function, int line,
              const Args&... args)
{
    Log* log = MainLog::Acquire();
    if (log == nullptr)
        return;
    LogMessage message(log, format, file, BuildTimestamp(), function, line);
    message.ApplyStyle(style);
    (message.Arg(args), ...);
}

/// The style of ordinary log sites: a division with an empty class.
const LogStyle& PlainLogStyle();

} // namespace base

/// Writes a statement to the main log: OB_LOG(L"Layers count: %d\n", count).
#define OB_LOG(format, ...)                                                                                            \
    ::base::WriteLog(::base::PlainLogStyle(), format, __FILE__, __PRETTY_FUNCTION__,                                   \
                     __LINE__ __VA_OPT__(, ) __VA_ARGS__)

/// Writes a statement framed as a block (failed resource loads, shader errors).
#define OB_LOG_BLOCK(format, ...)                                                                                      \
    ::base::WriteLog(::base::LogStyle::LogStyleBlock(), format, __FILE__, __PRETTY_FUNCTION__,                         \
                     __LINE__ __VA_OPT__(, ) __VA_ARGS__)
