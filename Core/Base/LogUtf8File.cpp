#include "Core/Base/LogUtf8File.h"

#include "Core/Base/Strings.h"

#include <cstdio>

namespace base
{

LogUtf8File::LogUtf8File(const std::wstring& path)
{
    const std::string narrowPath = ToNarrow(path, ENCODING_UTF8);
    mStream.open(narrowPath, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!mStream)
        std::fprintf(stderr, "The log file '%s' cannot be opened; the HTML log is not written.\n", narrowPath.c_str());
}

void LogUtf8File::Write(const std::wstring& text)
{
    if (!mStream)
        return;
    const std::string bytes = ToNarrow(text, ENCODING_UTF8);
    mStream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    mStream.flush();
    if (!mStream)
        std::fputs("Writing the log file failed; later entries are dropped.\n", stderr);
}

} // namespace base
