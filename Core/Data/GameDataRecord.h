#pragma once

#include "Core/Base/Result.h"

#include <string>

namespace data
{

/// A cursor over the records of a game-data sheet, reading typed fields by name. Getters give
/// a default for a missing field (and say so through found); readers leave their out value
/// untouched and return OB_FAIL. Past the last record every field is missing.
class GameDataRecord
{
public:
    GameDataRecord() = default;
    virtual ~GameDataRecord() = default;
    GameDataRecord(const GameDataRecord&) = delete;
    GameDataRecord& operator=(const GameDataRecord&) = delete;

    /// Appends a copy of source's current record (every field as text) to this cursor's sheet.
    /// OB_FAIL when source is past its last record.
    virtual OBResultEnum CopyFrom(const GameDataRecord& source) = 0;

    /// True while the cursor stands on a record.
    virtual bool IsValid() const = 0;

    /// Moves to the next record; IsValid afterwards.
    virtual bool Next() = 0;

    /// True when the current record has the field name.
    virtual bool HasAttribute(const std::wstring& name) const = 0;

    /// The current record's number of fields; 0 past the last record.
    virtual int GetAttributeCount() const = 0;

    /// The name of the index-th field in out; OB_FAIL when there is no such field.
    virtual OBResultEnum GetAttributeName(int index, std::wstring& out) const = 0;

    /// The field as a boolean ("1" or "true"), or defaultValue when it is missing.
    virtual bool GetBool(const std::wstring& name, bool defaultValue, bool* found = nullptr) const = 0;

    /// The field's leading integer (as atoi reads it), or defaultValue when it is missing.
    virtual int GetInt(const std::wstring& name, int defaultValue, bool* found = nullptr) const = 0;

    /// The field's leading integer (as atoi reads it) as unsigned, or defaultValue when it is missing.
    virtual unsigned GetInt(const std::wstring& name, unsigned defaultValue, bool* found = nullptr) const = 0;

    /// The field's leading number (as atof reads it), or defaultValue when it is missing.
    virtual float GetFloat(const std::wstring& name, float defaultValue, bool* found = nullptr) const = 0;

    /// The field's text, or defaultValue when it is missing.
    virtual std::wstring GetString(const std::wstring& name, const std::wstring& defaultValue,
                                   bool* found = nullptr) const = 0;

    /// The field as a boolean in out; OB_FAIL when it is missing.
    virtual OBResultEnum ReadBool(const std::wstring& name, bool& out) const = 0;

    /// The field's leading integer in out; OB_FAIL when it is missing.
    virtual OBResultEnum ReadInt(const std::wstring& name, int& out) const = 0;

    /// The field's leading integer as unsigned in out; OB_FAIL when it is missing.
    virtual OBResultEnum ReadInt(const std::wstring& name, unsigned& out) const = 0;

    /// The field's leading number in out; OB_FAIL when it is missing.
    virtual OBResultEnum ReadFloat(const std::wstring& name, float& out) const = 0;

    /// The field's text in out; OB_FAIL when it is missing.
    virtual OBResultEnum ReadString(const std::wstring& name, std::wstring& out) const = 0;
};

} // namespace data
