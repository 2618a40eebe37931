#pragma once

#include "Core/Base/StreamHolder.h"

#include <memory>
#include <string>

namespace file
{

class FileInfo;

/// The root of file and layout containers: something that resolves names to files and opens
/// their streams. Extension lists are arrays of wide C strings with their count; an empty
/// string "" in a list stands for the bare name.
class Container
{
public:
    Container() = default;
    virtual ~Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// Looks path up, probing the extension list in order when one is given (null for none);
    /// the index of the entry that matched goes to *outIndex when given. Null when nothing exists.
    virtual std::unique_ptr<FileInfo> OpenFile(const std::wstring& path, const wchar_t* const* extensions, int count,
                                               int* outIndex) = 0;

    /// Opens a resolved name for reading; empty when it cannot be opened.
    virtual base::StreamHolder OpenStream(const std::wstring& name) = 0;

    /// The path the container's names are relative to.
    virtual std::wstring GetRootPath() const = 0;
};

} // namespace file
