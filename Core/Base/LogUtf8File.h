#pragma once

#include "Core/Base/LogOutput.h"

#include <fstream>

namespace base
{

/// A log file written as UTF-8: emptied when opened, flushed after every write. A file that
/// cannot be opened, or whose write fails, drops what it is given (reported once on stderr).
class LogUtf8File : public LogOutput
{
public:
    /// Opens (and truncates) the file at path.
    explicit LogUtf8File(const std::wstring& path);

    /// Converts the text to UTF-8, writes it and flushes.
    void Write(const std::wstring& text) override;

    /// True while the file is open and no write has failed.
    bool IsGood() const { return mStream.good(); }

private:
    std::ofstream mStream;
};

} // namespace base
