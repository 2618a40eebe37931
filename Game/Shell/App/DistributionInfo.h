#pragma once

#include <string>

/// Who makes the game and what it is called (the user-data folder is named after both), and the
/// notice line the main menu shows, read once from "logo/copyright.txt".
class DistributionInfo
{
public:
    /// Reads the first line of "logo/copyright.txt" (beside the data, below the current folder;
    /// UTF-8, a byte-order mark and a carriage return before the line feed dropped). A missing
    /// file leaves the notice empty (logged).
    DistributionInfo();

    /// The maker's name, "Vostrel Works".
    static std::wstring GetCompanyName();
    /// The product's name, "Tamberlit".
    static std::wstring GetProductName();
    /// The notice line; empty when the file was missing.
    const std::wstring& GetNoticeLine() const { return mNoticeLine; }

private:
    std::wstring mNoticeLine;
};
