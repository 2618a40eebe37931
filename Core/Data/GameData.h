#pragma once

#include "Core/Base/Result.h"

#include <memory>
#include <string>

namespace data
{

class GameDataSheet;

/// A document of game-data sheets (levels, upgrades, slot-machine rewards), each a list of
/// records whose fields are read by name. Sheets handed out belong to the caller and point
/// into the document, so they must not outlive it.
class GameData
{
public:
    GameData() = default;
    virtual ~GameData() = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    /// Copies every sheet of source, with its id, into this document, which must be empty.
    virtual OBResultEnum CopyFrom(GameData& source) = 0;

    /// The number of sheets.
    virtual int GetSheetCount() const = 0;

    /// The name of the index-th sheet in out; OB_FAIL when there is none.
    virtual OBResultEnum GetSheetName(int index, std::wstring& out) const = 0;

    /// A new index-th sheet in out; out null and OB_FAIL when there is none.
    virtual OBResultEnum GetSheet(int index, std::unique_ptr<GameDataSheet>& out) = 0;

    /// A new sheet for the first sheet whose id is id (exactly) in out; out null and OB_FAIL
    /// when there is none.
    virtual OBResultEnum GetSheetById(const std::wstring& id, std::unique_ptr<GameDataSheet>& out) = 0;
};

/// Loads the game-data document "data/" + name + ".xml" through the file manager into out.
/// OB_FAIL, with out null and the reason in the log, when the file is missing or cannot be
/// opened, read or parsed.
OBResultEnum LoadGameData(const std::wstring& name, std::unique_ptr<GameData>& out);

} // namespace data
