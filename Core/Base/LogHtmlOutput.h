#pragma once

#include "Core/Base/LogOutput.h"

#include <memory>

namespace base
{

/// Holds an HTML output of the log: writes the HTML head when added and the closing tags when
/// the log goes.
class LogHtmlOutput
{
public:
    /// The head written first to every HTML output.
    static const wchar_t* const kHead;

    /// Takes ownership of output and writes the HTML head to it.
    explicit LogHtmlOutput(LogOutput* output);

    /// Writes "</body></html>" and deletes the output.
    ~LogHtmlOutput();

    LogHtmlOutput(const LogHtmlOutput&) = delete;
    LogHtmlOutput& operator=(const LogHtmlOutput&) = delete;

    /// The output that receives the entries.
    LogOutput* GetOutput() const { return mOutput.get(); }

private:
    std::unique_ptr<LogOutput> mOutput;
};

} // namespace base
