#pragma once

#include "Core/Base/Result.h"
#include "Core/File/ArchiveIndex.h"

#include <string>
#include <vector>

namespace file
{

class FileStream;

/// Builds a pack file from a folder on disk: every file below the folder, named relative to it
/// with "/" between folders, indexed and stored in the order of the UTF-16 code units of the
/// names, the bodies back to back after the index.
///
/// The pack is written to a temporary file beside it (pack name + ".tmp") and renamed over the
/// pack only once it is complete, so a failed build leaves the old pack as it was. The folder
/// is read from the disk itself, never through a mount (the old pack may be mounted on it); the
/// pack and its temporary file are left out when they lie inside the folder. A build fails
/// when the folder does not exist, a file cannot be read, a file changes size while it is
/// copied, or the pack would pass the 32-bit offsets of the format (4 GiB); each failure is
/// reported in the log.
class PackWriter
{
public:
    /// A writer of the folder (normalised: "\" to "/", one trailing "/") into packFileName.
    PackWriter(const std::wstring& folder, const std::wstring& packFileName);

    /// Deletes a temporary file that a failed build left.
    ~PackWriter();

    PackWriter(const PackWriter&) = delete;
    PackWriter& operator=(const PackWriter&) = delete;

    /// Builds the pack. OB_OK when the new pack is in place.
    OBResultEnum Write();

private:
    /// Lists the folder's files and enters each with its size; offsets still 0.
    OBResultEnum BuildIndex();

    /// Gives each entry, in name order, its offset after the index and the bodies before it.
    OBResultEnum AssignOffsets();

    /// Writes the index and the bodies into the temporary file and closes it.
    OBResultEnum WriteTemporary();

    /// Appends the body of one entry to pack.
    OBResultEnum CopyBody(FileStream& pack, const std::wstring& name, const ArchiveEntry& entry);

    /// True for the names of the pack and its temporary file when they lie inside the folder.
    bool IsOwnOutput(const std::wstring& name) const;

    std::wstring mFolder;
    std::wstring mPackFileName;
    std::wstring mTemporaryName;
    ArchiveIndex mIndex;
    bool mTemporaryLeft = false;
};

} // namespace file
