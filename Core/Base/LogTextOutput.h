#pragma once

#include "Core/Base/LogOutput.h"

#include <memory>

namespace base
{

/// Holds a plain-text output of the log: writes "log initialized\n" when added and
/// "log terminated\n" when the log goes.
class LogTextOutput
{
public:
    /// Takes ownership of output and announces the log on it.
    explicit LogTextOutput(LogOutput* output);

    /// Writes "log terminated\n" and deletes the output.
    ~LogTextOutput();

    LogTextOutput(const LogTextOutput&) = delete;
    LogTextOutput& operator=(const LogTextOutput&) = delete;

    /// The output that receives the entries.
    LogOutput* GetOutput() const { return mOutput.get(); }

private:
    std::unique_ptr<LogOutput> mOutput;
};

} // namespace base
