#pragma once

#include "Core/Data/GameData.h"

#include <tinyxml2.h>

#include <string>

namespace base
{
class Stream;
}

namespace data
{

/// A game-data document read from XML: root "Data", one "DataSheet" element with an "id" per
/// sheet, one "Element" per record, each field an attribute. A document that failed to load,
/// or has no "Data" element, has no sheets.
class GameDataXml : public GameData
{
public:
    /// An empty document.
    GameDataXml();

    /// Reads the file at path through the file manager. OB_FAIL, with the reason in the log,
    /// when it is missing, cannot be opened or read whole, or is not well-formed XML.
    OBResultEnum Load(const std::wstring& path);

    /// Reads the whole stream and parses it; OB_FAIL, logged, on a short read or malformed XML
    /// (the document is then empty).
    OBResultEnum LoadFromStream(base::Stream& stream);

    /// Copies every sheet of source as a "DataSheet" with the source sheet's id (its name when
    /// it has none). OB_FAIL when this document is not empty.
    OBResultEnum CopyFrom(GameData& source) override;

    /// The number of child elements of "Data", whatever their names.
    int GetSheetCount() const override;

    /// The element name of the index-th child element of "Data".
    OBResultEnum GetSheetName(int index, std::wstring& out) const override;

    /// A sheet on the index-th child element of "Data".
    OBResultEnum GetSheet(int index, std::unique_ptr<GameDataSheet>& out) override;

    /// A sheet on the first "DataSheet" whose "id" is id.
    OBResultEnum GetSheetById(const std::wstring& id, std::unique_ptr<GameDataSheet>& out) override;

private:
    /// The document's first "Data" element, or null.
    tinyxml2::XMLElement* Data();

    /// The document's first "Data" element, or null.
    const tinyxml2::XMLElement* Data() const;

    tinyxml2::XMLDocument mDocument;
};

} // namespace data
