#pragma once

#include "Core/Widget/BaseBoard.h"

#include <string>

namespace gui
{

/// The board of the pack tool ("--pack <folder>"): its initialisation writes, for every mount
/// of the file manager, the folder named by the mount's prefix into the mount's pack file (the
/// game's mount turns "data/" into "data.dat"). It draws nothing.
class PackScreen : public widget::BaseBoard
{
public:
    /// A screen for the folder given on the command line (kept; every mount is packed).
    explicit PackScreen(const std::wstring& folder);

    /// Builds the pack of every mount, in the mount table's order; the first failure stops
    /// the walk and is returned (the packs built before it stay).
    OBResultEnum Init() override;

    /// Writes folder into the pack file packFileName: the pack is built beside the old one and
    /// replaces it only once complete, so a failure leaves the old pack as it was. 0, or 1 with
    /// the reason logged.
    int BuildPack(const std::wstring& folder, const std::wstring& packFileName);

    /// The folder given on the command line.
    const std::wstring& GetFolder() const { return mFolder; }

private:
    std::wstring mFolder;
};

} // namespace gui
