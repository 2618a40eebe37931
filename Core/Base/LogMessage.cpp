#include "Core/Base/LogMessage.h"

#include "Core/Base/Log.h"

namespace base
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

LogMessage::LogMessage(Log* log, const wchar_t* format, const char* file, const char* timestamp,
                       const char* function, int line)
{
    const std::wstring text = format != nullptr ? format : L"";
    for (LogOutput* output : log->GetHtmlOutputs())
        mHtmlCopies.push_back(std::make_unique<LogFormat>(text, LogEntry(output, file, timestamp, function, line), true));
    for (LogOutput* output : log->GetTextOutputs())
        mTextCopies.push_back(std::make_unique<LogFormat>(text, LogEntry(output, file, timestamp, function, line), false));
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
