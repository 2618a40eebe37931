#pragma once

#include <string>

namespace base
{

/// A sink of the log: receives each statement's text in one Write call.
class LogOutput
{
public:
    virtual ~LogOutput() = default;

    /// Writes one piece of text as it is (no line break is added).
    virtual void Write(const std::wstring& text) = 0;
};

} // namespace base
