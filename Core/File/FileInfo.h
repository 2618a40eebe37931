#pragma once

#include "Core/Base/StreamHolder.h"

#include <string>

namespace file
{

class Container;

/// A file that a container found: the name asked for and the name that exists. Its streams
/// belong to the caller.
class FileInfo
{
public:
    /// A file of container: fileName is the last part of the requested path, resolvedName the
    /// path that exists in the container (with the probed extension).
    FileInfo(std::wstring fileName, std::wstring resolvedName, Container* container, bool inArchive);
    virtual ~FileInfo() = default;
    FileInfo(const FileInfo&) = delete;
    FileInfo& operator=(const FileInfo&) = delete;

    /// Opens the file through its container; empty when it cannot be opened.
    base::StreamHolder Open() const;

    /// The part of the requested path after its last separator, without a probed extension.
    const std::wstring& GetFileName() const { return mFileName; }

    /// The path that exists in the owning container.
    const std::wstring& GetResolvedName() const { return mResolvedName; }

    /// The container that found the file (not owned).
    Container* GetContainer() const { return mContainer; }

    /// True when the file lies in a pack archive.
    bool IsInArchive() const { return mInArchive; }

private:
    std::wstring mFileName;
    std::wstring mResolvedName;
    Container* mContainer;
    bool mInArchive;
};

} // namespace file
