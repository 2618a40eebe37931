#pragma once

#include "Core/Data/GameData.h"

#include <tinyxml2.h>

#include <string>
#include <vector>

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

    /// Lists the child elements of "Data" once, so that sheet i is found without walking the
    /// i sheets before it.
    void IndexSheets();

    /// The index-th child element of "Data", or null.
    tinyxml2::XMLElement* SheetAt(int index) const;

    tinyxml2::XMLDocument mDocument;
    std::vector<tinyxml2::XMLElement*> mSheets; ///< the child elements of "Data", in order
};

} // namespace data
