#pragma once

#include "Core/Base/LogHtmlOutput.h"
#include "Core/Base/LogTextOutput.h"

#include <memory>
#include <vector>

namespace base
{

/// A log with two kinds of outputs: HTML outputs receive each entry wrapped in a division,
/// text outputs the plain text. Every statement reaches every output that exists then.
class Log
{
public:
    Log() = default;

    /// Closes the HTML outputs, then the text outputs, in order of addition.
    virtual ~Log();

    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Takes ownership of output as a text output; it receives "log initialized\n".
    void AddTextOutput(LogOutput* output);

    /// Takes ownership of output as an HTML output; it receives the HTML head.
    void AddHtmlOutput(LogOutput* output);

    /// The HTML outputs, in order of addition.
    std::vector<LogOutput*> GetHtmlOutputs() const;

    /// The text outputs, in order of addition.
    std::vector<LogOutput*> GetTextOutputs() const;

private:
    std::vector<std::unique_ptr<LogHtmlOutput>> mHtmlOutputs;
    std::vector<std::unique_ptr<LogTextOutput>> mTextOutputs;
};

} // namespace base
