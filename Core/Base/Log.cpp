#include "Core/Base/Log.h"

namespace base
{

Log::~Log()
{
    // Each holder writes its closing text as it goes: HTML outputs first, each list in order.
    for (auto& holder : mHtmlOutputs)
        holder.reset();
    for (auto& holder : mTextOutputs)
        holder.reset();
}

void Log::AddTextOutput(LogOutput* output)
{
    if (output != nullptr)
        mTextOutputs.push_back(std::make_unique<LogTextOutput>(output));
}

void Log::AddHtmlOutput(LogOutput* output)
{
    if (output != nullptr)
        mHtmlOutputs.push_back(std::make_unique<LogHtmlOutput>(output));
}

std::vector<LogOutput*> Log::GetHtmlOutputs() const
{
    std::vector<LogOutput*> outputs;
    for (const auto& holder : mHtmlOutputs)
    {
        if (holder)
            outputs.push_back(holder->GetOutput());
    }
    return outputs;
}

std::vector<LogOutput*> Log::GetTextOutputs() const
{
    std::vector<LogOutput*> outputs;
    for (const auto& holder : mTextOutputs)
    {
        if (holder)
            outputs.push_back(holder->GetOutput());
    }
    return outputs;
}

} // namespace base
