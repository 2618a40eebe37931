#pragma once

#include "Core/Base/Result.h"

#include <memory>
#include <string>

namespace data
{

class GameDataRecord;

/// One sheet of a game-data document: a named list of records. It points into its document
/// and must not outlive it.
class GameDataSheet
{
public:
    GameDataSheet() = default;
    virtual ~GameDataSheet() = default;
    GameDataSheet(const GameDataSheet&) = delete;
    GameDataSheet& operator=(const GameDataSheet&) = delete;

    /// Appends a copy of every record of source to this sheet.
    virtual OBResultEnum CopyFrom(GameDataSheet& source) = 0;

    /// The sheet's name as the document spells its element ("DataSheet" in a file).
    virtual std::wstring GetName() const = 0;

    /// The id the sheet is found by ("levels"); empty when it has none.
    virtual std::wstring GetId() const = 0;

    /// A new cursor on the sheet's first record, for the caller to own.
    virtual OBResultEnum GetRecords(std::unique_ptr<GameDataRecord>& out) = 0;
};

} // namespace data
