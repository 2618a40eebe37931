#pragma once

#include "Core/Base/Result.h"

#include <functional>
#include <string>
#include <utility>

namespace data
{
class GameData;
class GameDataRecord;
} // namespace data

/// One record of a sheet of the game's configuration ("data/levels.xml") while it is read: typed
/// reads of required columns and refusals of bad values, each failure logged with the sheet, the
/// row and the column.
class ConfigRow
{
public:
    /// Calls read with each record of the sheet id of document, in order, until one fails.
    /// OB_FAIL, logged, when the document has no such sheet; otherwise read's first failure.
    static OBResultEnum ReadSheet(data::GameData& document, const wchar_t* id,
                                  const std::function<OBResultEnum(ConfigRow&)>& read);

    /// The position-th row (from 1) of the sheet id, over record (not owned), which must stay
    /// on the row while this object is used.
    ConfigRow(const wchar_t* id, int position, const data::GameDataRecord& record);

    /// Names the row in later log lines beside its position ("level 13", "\"bomb_val\"").
    void SetLabel(std::wstring label) { mLabel = std::move(label); }

    /// The row's position in its sheet, from 1.
    int GetPosition() const { return mPosition; }

    /// True when the row has the column.
    bool Has(const wchar_t* column) const;

    /// The required column as an integer (read as atoi reads it); OB_FAIL, logged, when missing.
    OBResultEnum ReadInt(const wchar_t* column, int& out) const;

    /// The required column as a float (read as atof reads it); OB_FAIL, logged, when missing.
    OBResultEnum ReadFloat(const wchar_t* column, float& out) const;

    /// The required column's text; OB_FAIL, logged, when missing.
    OBResultEnum ReadString(const wchar_t* column, std::wstring& out) const;

    /// Logs that the column's value is refused because of problem, and returns OB_FAIL.
    OBResultEnum Refuse(const std::wstring& column, const std::wstring& problem) const;

    /// Logs a note on the row that does not stop the load (problem says what happens instead).
    void Note(const std::wstring& problem) const;

private:
    /// The missing column logged; OB_FAIL.
    OBResultEnum Missing(const wchar_t* column) const;

    /// "data/levels.xml, sheet "levels", row 12 (level 13)": where this row stands, for log lines.
    std::wstring Where() const;

    const wchar_t* mId;
    int mPosition;
    std::wstring mLabel;
    const data::GameDataRecord& mRecord;
};
