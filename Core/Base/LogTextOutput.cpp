#include "Core/Base/LogTextOutput.h"

namespace base
{

LogTextOutput::LogTextOutput(LogOutput* output) : mOutput(output)
{
    mOutput->Write(L"log initialized\n");
}

LogTextOutput::~LogTextOutput()
{
    mOutput->Write(L"log terminated\n");
}

} // namespace base
