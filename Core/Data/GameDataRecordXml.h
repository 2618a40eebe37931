#pragma once

#include "Core/Data/GameDataRecord.h"

#include <string>

namespace tinyxml2
{
class XMLElement;
}

namespace data
{

/// A record cursor of a GameDataXml sheet: walks the sheet's "Element" children, skipping
/// children of other names; fields are the element's attributes. Field names and text values
/// are read in the ANSI code page.
class GameDataRecordXml : public GameDataRecord
{
public:
    /// A cursor on the first "Element" child of sheet (not owned).
    explicit GameDataRecordXml(tinyxml2::XMLElement* sheet);

    /// Appends a new "Element" to the sheet with every field of source's current record.
    OBResultEnum CopyFrom(const GameDataRecord& source) override;

    /// True while the cursor stands on an "Element".
    bool IsValid() const override { return mCurrent != nullptr; }

    /// Moves to the next "Element" sibling.
    bool Next() override;

    /// True when the current element has the attribute.
    bool HasAttribute(const std::wstring& name) const override;

    /// The current element's attribute count.
    int GetAttributeCount() const override;

    /// The index-th attribute's name.
    OBResultEnum GetAttributeName(int index, std::wstring& out) const override;

    /// ParseBool of the attribute's text.
    bool GetBool(const std::wstring& name, bool defaultValue, bool* found) const override;

    /// ParseInt of the attribute's text.
    int GetInt(const std::wstring& name, int defaultValue, bool* found) const override;

    /// ParseInt of the attribute's text, as unsigned.
    unsigned GetInt(const std::wstring& name, unsigned defaultValue, bool* found) const override;

    /// ParseFloat of the attribute's text.
    float GetFloat(const std::wstring& name, float defaultValue, bool* found) const override;

    /// The attribute's text.
    std::wstring GetString(const std::wstring& name, const std::wstring& defaultValue, bool* found) const override;

    /// ParseBool of the attribute's text.
    OBResultEnum ReadBool(const std::wstring& name, bool& out) const override;

    /// ParseInt of the attribute's text.
    OBResultEnum ReadInt(const std::wstring& name, int& out) const override;

    /// ParseInt of the attribute's text, as unsigned.
    OBResultEnum ReadInt(const std::wstring& name, unsigned& out) const override;

    /// ParseFloat of the attribute's text.
    OBResultEnum ReadFloat(const std::wstring& name, float& out) const override;

    /// The attribute's text.
    OBResultEnum ReadString(const std::wstring& name, std::wstring& out) const override;

private:
    /// The text of the current element's attribute name, or null when either is missing.
    const char* FieldText(const std::wstring& name) const;

    /// The field converted by convert, or defaultValue when missing; *found tells which.
    template <typename T, typename Convert>
    T Get(const std::wstring& name, T defaultValue, bool* found, Convert convert) const;

    /// The field converted by convert into out; OB_FAIL (out untouched) when missing.
    template <typename T, typename Convert>
    OBResultEnum Read(const std::wstring& name, T& out, Convert convert) const;

    tinyxml2::XMLElement* mSheet;
    tinyxml2::XMLElement* mCurrent;
};

} // namespace data
