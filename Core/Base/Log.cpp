#include "Core/Base/Log.h"

namespace base
{

Log::~Log()
{
    // Each holder writes its closing text as it goes.
    mHtmlOutputs.clear();
    mTextOutputs.clear();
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
        outputs.push_back(holder->GetOutput());
    return outputs;
}

std::vector<LogOutput*> Log::GetTextOutputs() const
{
    std::vector<LogOutput*> outputs;
    for (const auto& holder : mTextOutputs)
        outputs.push_back(holder->GetOutput());
    return outputs;
}

} // namespace base
