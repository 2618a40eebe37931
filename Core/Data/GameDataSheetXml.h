#pragma once

#include "Core/Data/GameDataSheet.h"

#include <string>

namespace tinyxml2
{
class XMLElement;
}

namespace data
{

/// A sheet of a GameDataXml document: its element, whose "Element" children are the records.
class GameDataSheetXml : public GameDataSheet
{
public:
    /// A sheet on element (not owned), named after the element.
    explicit GameDataSheetXml(tinyxml2::XMLElement* element);

    /// Appends a copy of every record of source as an "Element".
    OBResultEnum CopyFrom(GameDataSheet& source) override;

    /// The element's name.
    std::wstring GetName() const override { return mName; }

    /// The element's "id".
    std::wstring GetId() const override;

    /// A cursor on the first "Element" child.
    OBResultEnum GetRecords(std::unique_ptr<GameDataRecord>& out) override;

private:
    tinyxml2::XMLElement* mElement;
    std::wstring mName;
};

} // namespace data
