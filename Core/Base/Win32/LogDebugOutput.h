#pragma once

#include "Core/Base/LogOutput.h"

namespace base
{

/// The debugger output (stderr on this platform): a text output of the log.
class LogDebugOutput : public LogOutput
{
public:
    /// Hands the text to the debugger output.
    void Write(const std::wstring& text) override;
};

} // namespace base
