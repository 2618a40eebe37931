#pragma once

#include "Core/Base/Singletone.h"

#include <memory>
#include <string>
#include <vector>

namespace file
{
class FileInfo;
}

namespace tinyxml2
{
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace lang
{

/// The table of visible texts, looked up by section and key in one XML file ("data/en_lang.xml":
/// root "Lang", one element per section, inside it one element per text with attribute "id").
/// A lookup that finds nothing gives "???", so a missing text shows on screen instead of failing;
/// a missing, unreadable or malformed file gives a table of misses. In its authoring mode the
/// table adds what it misses to itself and writes itself back.
class Lang : public base::Singletone<Lang>
{
public:
    /// An empty table; authoring mode off.
    Lang();

    /// Saves (authoring mode only) and releases the document.
    ~Lang() override;

    /// Saves the current document, then reads path through the file manager. A missing file
    /// gives an empty table; one that cannot be read or parsed, or has no "Lang" root, is
    /// reported in the log and gives a table of misses.
    void Load(const std::wstring& path);

    /// The text of key in section, a "\n" written as backslash and n turned into a line break;
    /// "???" when there is none (added as such in authoring mode, unless the section is not an
    /// XML name or the key is empty or holds characters XML cannot keep: those are logged).
    std::wstring GetText(const std::wstring& section, const std::wstring& key);

    /// Writes the document back to its path when it changed (authoring mode), then releases it.
    void Save();

    /// Authoring mode: misses are added to the table and saved by the next Load or at exit.
    void SetAutoAdd(bool autoAdd) { mAutoAdd = autoAdd; }

    /// What a lookup that finds nothing gives ("???" until set; an empty text shows nothing).
    /// Entries added in authoring mode still hold "???".
    void SetMissingText(const std::wstring& text) { mMissingText = text; }

    /// The file manager: destroyed after the table.
    std::vector<base::SingletoneBase*> GetDependencies() override;

private:
    /// The root's first element named section; appended in authoring mode when missing and
    /// section is an XML name (refused with a log line otherwise).
    tinyxml2::XMLElement* FindSection(const std::wstring& section);

    /// The section's first element whose "id" is key, or null.
    static tinyxml2::XMLElement* FindEntry(tinyxml2::XMLElement* section, const std::string& key);

    /// The entry's text: its first child's value, "\n" sequences turned into line breaks.
    static std::wstring EntryText(const tinyxml2::XMLElement* entry);

    /// Reads and parses the file found at path into the document; false with the reason logged.
    bool ReadDocument(const file::FileInfo& info, const std::wstring& path);

    base::SingletoneBase* mFileManager;
    std::unique_ptr<tinyxml2::XMLDocument> mDocument;
    bool mDirty = false;
    bool mAutoAdd = false;
    tinyxml2::XMLElement* mRoot = nullptr;
    std::wstring mPath;
    std::wstring mMissingText = L"???";
};

/// The text of key in section from the language table (created on first use); "???" when none.
std::wstring GetText(const std::wstring& section, const std::wstring& key);

} // namespace lang
