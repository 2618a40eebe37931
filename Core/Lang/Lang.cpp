#include "Core/Lang/Lang.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/StreamIo.h"
#include "Core/Base/Strings.h"
#include "Core/File/AtomicFile.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>

namespace lang
{

namespace
{

constexpr const char* kRootName = "Lang";
constexpr const char* kEntryName = "T";
constexpr const char* kIdAttribute = "id";
constexpr const char* kMissingText = "???";

/// text with every backslash directly followed by n turned into one line feed.
std::wstring ExpandLineBreaks(const std::wstring& text)
{
    std::wstring result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == L'\\' && i + 1 < text.size() && text[i + 1] == L'n')
        {
            result.push_back(L'\n');
            ++i;
        }
        else
        {
            result.push_back(text[i]);
        }
    }
    return result;
}

/// True when c lies in first..last.
bool InRange(wchar_t c, std::uint32_t first, std::uint32_t last)
{
    return static_cast<std::uint32_t>(c) >= first && static_cast<std::uint32_t>(c) <= last;
}

/// True for the characters an XML name may start with (XML 1.0, fifth edition).
bool IsNameStartCharacter(wchar_t c)
{
    const auto in = [c](std::uint32_t first, std::uint32_t last) { return InRange(c, first, last); };
    return c == L':' || c == L'_' || in('A', 'Z') || in('a', 'z') || in(0xC0, 0xD6) || in(0xD8, 0xF6) ||
           in(0xF8, 0x2FF) || in(0x370, 0x37D) || in(0x37F, 0x1FFF) || in(0x200C, 0x200D) || in(0x2070, 0x218F) ||
           in(0x2C00, 0x2FEF) || in(0x3001, 0xD7FF) || in(0xF900, 0xFDCF) || in(0xFDF0, 0xFFFD) || in(0x10000, 0xEFFFF);
}

/// True for the characters an XML name may hold after its first.
bool IsNameCharacter(wchar_t c)
{
    const auto in = [c](std::uint32_t first, std::uint32_t last) { return InRange(c, first, last); };
    return IsNameStartCharacter(c) || c == L'-' || c == L'.' || in('0', '9') || c == 0xB7 || in(0x300, 0x36F) ||
           in(0x203F, 0x2040);
}

/// True when text can be a section's element name in the file.
bool IsXmlName(const std::wstring& text)
{
    return !text.empty() && IsNameStartCharacter(text[0]) && std::all_of(text.begin() + 1, text.end(), IsNameCharacter);
}

/// True when text can be an "id" that reads back as it was written: not empty, and without
/// characters XML cannot hold or changes on reading (controls, line ends and tabs included).
bool IsIdText(const std::wstring& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](wchar_t c) {
                                            return InRange(c, 0x20, 0x10FFFF) && !InRange(c, 0xD800, 0xDFFF) &&
                                                   !InRange(c, 0xFFFE, 0xFFFF);
                                        });
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Lang::Lang() : mFileManager(file::FileManager::Instance())
{
}

Lang::~Lang()
{
    Save();
}

// ---------------------------------------------------------------------------------------------
// Public operations

void Lang::Load(const std::wstring& path)
{
    Save();
    mPath = path;
    mDocument = std::make_unique<tinyxml2::XMLDocument>(true);
    mDirty = false;
    mRoot = nullptr;
    const std::unique_ptr<file::FileInfo> info = file::FileManager::Instance()->OpenFile(path, nullptr, 0, nullptr);
    if (!info)
    {
        mRoot = mDocument->NewElement(kRootName);
        mDocument->InsertEndChild(mRoot);
        mDirty = mAutoAdd;
        return;
    }
    if (!ReadDocument(*info, path))
        return;
    mRoot = mDocument->FirstChildElement(kRootName);
    if (mRoot == nullptr)
        OB_LOG(L"The language file %s has no \"Lang\" element; every text will show as ???\n", path);
}

std::wstring Lang::GetText(const std::wstring& section, const std::wstring& key)
{
    if (!mDocument || mRoot == nullptr)
        return mMissingText;
    tinyxml2::XMLElement* sectionElement = FindSection(section);
    if (sectionElement == nullptr)
        return mMissingText;
    const std::string keyText = base::ToNarrow(key, base::ENCODING_UTF8);
    if (const tinyxml2::XMLElement* entry = FindEntry(sectionElement, keyText))
        return EntryText(entry);
    if (mAutoAdd && !IsIdText(key))
    {
        OB_LOG(L"The language table does not add the id \"%s\" to section %s: an id must be neither empty nor "
               L"hold characters XML cannot keep\n",
               key, section);
    }
    else if (mAutoAdd)
    {
        tinyxml2::XMLElement* added = mDocument->NewElement(kEntryName);
        added->SetAttribute(kIdAttribute, keyText.c_str());
        added->SetText(kMissingText);
        sectionElement->InsertEndChild(added);
        mDirty = true;
    }
    return mMissingText;
}

void Lang::Save()
{
    if (!mDocument)
        return;
    if (mDirty)
    {
        tinyxml2::XMLPrinter printer;
        mDocument->Print(&printer);
        const std::wstring path = file::FileManager::Instance()->GetRootPath() + mPath;
        file::WriteFileAtomically(path, std::string(printer.CStr(), printer.CStrSize() - 1));
        mDirty = false;
    }
    mDocument.reset();
    mRoot = nullptr;
}

std::vector<base::SingletoneBase*> Lang::GetDependencies()
{
    return {mFileManager};
}

// ---------------------------------------------------------------------------------------------
// Private helpers

tinyxml2::XMLElement* Lang::FindSection(const std::wstring& section)
{
    const std::string name = base::ToNarrow(section, base::ENCODING_UTF8);
    tinyxml2::XMLElement* found = mRoot->FirstChildElement(name.c_str());
    if (found != nullptr || !mAutoAdd)
        return found;
    // A section is an element: a name XML does not allow would leave a file no one reads back.
    if (!IsXmlName(section))
    {
        OB_LOG(L"The language table does not add the section \"%s\": its name must be an XML name\n", section);
        return nullptr;
    }
    found = mDocument->NewElement(name.c_str());
    mRoot->InsertEndChild(found);
    mDirty = true;
    return found;
}

tinyxml2::XMLElement* Lang::FindEntry(tinyxml2::XMLElement* section, const std::string& key)
{
    for (tinyxml2::XMLElement* entry = section->FirstChildElement(); entry != nullptr;
         entry = entry->NextSiblingElement())
    {
        const char* id = entry->Attribute(kIdAttribute);
        if (id != nullptr && key == id)
            return entry;
    }
    return nullptr;
}

std::wstring Lang::EntryText(const tinyxml2::XMLElement* entry)
{
    const tinyxml2::XMLNode* first = entry->FirstChild();
    if (first == nullptr || first->Value() == nullptr)
        return {};
    const std::wstring text = base::ToWide(first->Value(), base::ENCODING_UTF8);
    if (text.size() > 1 && text.find(L'\\') != std::wstring::npos)
        return ExpandLineBreaks(text);
    return text;
}

bool Lang::ReadDocument(const file::FileInfo& info, const std::wstring& path)
{
    const base::StreamHolder stream = info.Open();
    std::string bytes;
    if (!stream || base::StreamReadAll(*stream, bytes) != OB_OK)
    {
        OB_LOG(L"The language file %s cannot be read; every text will show as ???\n", path);
        return false;
    }
    if (mDocument->Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS)
    {
        OB_LOG(L"The language file %s is not well-formed XML (line %d); every text will show as ???\n", path,
               mDocument->ErrorLineNum());
        return false;
    }
    return true;
}

} // namespace lang

// ---------------------------------------------------------------------------------------------
// Free functions

std::wstring lang::GetText(const std::wstring& section, const std::wstring& key)
{
    return Lang::Instance()->GetText(section, key);
}
