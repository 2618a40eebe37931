#pragma once

#include "Core/Base/LogOutput.h"

#include <memory>
#include <string>
#include <vector>

namespace test
{

/// A log output that keeps every write; the writes outlive the output (the log owns and
/// deletes outputs), so tests read them through the shared list.
class CaptureOutput : public base::LogOutput
{
public:
    /// Creates an output that appends to writes.
    explicit CaptureOutput(std::shared_ptr<std::vector<std::wstring>> writes) : mWrites(std::move(writes)) {}

    /// Keeps the text as one write.
    void Write(const std::wstring& text) override { mWrites->push_back(text); }

private:
    std::shared_ptr<std::vector<std::wstring>> mWrites;
};

/// True when some write contains text.
inline bool AnyWriteMentions(const std::vector<std::wstring>& writes, const std::wstring& text)
{
    for (const std::wstring& write : writes)
    {
        if (write.find(text) != std::wstring::npos)
            return true;
    }
    return false;
}

} // namespace test
