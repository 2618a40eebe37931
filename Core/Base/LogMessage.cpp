#include "Core/Base/LogMessage.h"

#include "Core/Base/Log.h"

namespace base
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

LogMessage::LogMessage(Log* log, const std::wstring& format, const char* file, const char* timestamp,
                       const char* function, int line)
{
    for (LogOutput* output : log->GetHtmlOutputs())
        mHtmlCopies.push_back(
            std::make_unique<LogFormat>(format, LogEntry(output, file, timestamp, function, line), true));
    for (LogOutput* output : log->GetTextOutputs())
        mTextCopies.push_back(
            std::make_unique<LogFormat>(format, LogEntry(output, file, timestamp, function, line), false));
}

LogMessage::LogMessage(Log* log, const wchar_t* format, const char* file, const char* timestamp, const char* function,
                       int line)
    : LogMessage(log, std::wstring(format != nullptr ? format : L""), file, timestamp, function, line)
{
}

LogMessage::~LogMessage()
{
    for (auto& copy : mHtmlCopies)
        copy->Flush();
    for (auto& copy : mTextCopies)
        copy->Flush();
}

// ---------------------------------------------------------------------------------------------
// Public operations

void LogMessage::ApplyStyle(const LogStyle& style)
{
    for (auto& copy : mHtmlCopies)
    {
        LogEntry& entry = copy->GetEntry();
        entry.prefix += style.openingTag;
        entry.suffix = style.closingTag + entry.suffix;
    }
}

void LogMessage::ArgWString(const std::wstring& value)
{
    for (auto* copies : {&mHtmlCopies, &mTextCopies})
    {
        for (auto& copy : *copies)
            copy->ArgString(value.c_str(), value.size());
    }
}

void LogMessage::ArgShort(short value)
{
    ArgInt(value);
}

void LogMessage::ArgInt(int value)
{
    for (auto* copies : {&mHtmlCopies, &mTextCopies})
    {
        for (auto& copy : *copies)
            copy->ArgInt(value);
    }
}

} // namespace base
