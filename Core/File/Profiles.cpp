#include "Core/File/Profiles.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/StreamIo.h"
#include "Core/Base/Strings.h"
#include "Core/File/AtomicFile.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"
#include "Core/File/UserDataFileContainer.h"

#include <tinyxml2.h>

#include <algorithm>

namespace file
{

namespace
{

constexpr const wchar_t* kFileName = L"profiles.xml";
constexpr const char* kRootName = "Profiles";
constexpr const char* kProfileName = "Profile";
constexpr const char* kNameAttribute = "name";
constexpr const char* kCurrentAttribute = "currentProfile";
/// The most unusable files kept beside the list ("profiles.xml.bad" and its numbered copies).
constexpr int kMaxSetAsideCopies = 1000;

/// The player's name of a "Profile" element; empty when it has none.
std::wstring NameOf(const tinyxml2::XMLElement* profile)
{
    const char* name = profile->Attribute(kNameAttribute);
    return name != nullptr ? base::ToWide(name, base::ENCODING_UTF8) : std::wstring();
}

/// The first "Profile" with a "name" from profile on (a "Profile" element or null), in file order.
tinyxml2::XMLElement* NamedProfileFrom(tinyxml2::XMLElement* profile)
{
    while (profile != nullptr && profile->Attribute(kNameAttribute) == nullptr)
        profile = profile->NextSiblingElement(kProfileName);
    return profile;
}

/// The next "Profile" with a "name" after profile, or null.
tinyxml2::XMLElement* NextNamedProfile(tinyxml2::XMLElement* profile)
{
    return NamedProfileFrom(profile->NextSiblingElement(kProfileName));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Profiles::Profiles() : mUserData(UserDataFileContainer::Instance())
{
}

Profiles::~Profiles()
{
    if (mDocument)
        Save();
}

// ---------------------------------------------------------------------------------------------
// Public operations

void Profiles::Load()
{
    mDocument = std::make_unique<tinyxml2::XMLDocument>();
    mRoot = nullptr;
    mCurrent = nullptr;
    mSaveRefused = false;
    const std::unique_ptr<FileInfo> info = mUserData->OpenFile(kFileName, nullptr, 0, nullptr);
    if (!info)
    {
        StartEmpty();
        return;
    }
    if (!ReadDocument(*info))
    {
        mDocument->Clear();
        StartEmpty();
        return;
    }
    mRoot = mDocument->FirstChildElement(kRootName);
    const char* current = mRoot->Attribute(kCurrentAttribute);
    if (current != nullptr && *current != '\0')
    {
        SetCurrentProfile(base::ToWide(current, base::ENCODING_UTF8));
        return;
    }
    OB_LOG(L"%s names no current player; the first player becomes current\n", FilePath());
    const tinyxml2::XMLElement* first = FirstNamedProfile();
    SetCurrentProfile(first != nullptr ? NameOf(first) : kDefaultProfileName);
}

int Profiles::Save()
{
    if (!mDocument)
    {
        OB_LOG(L"The players' list was never loaded; there is nothing to save\n");
        return tinyxml2::XML_ERROR_EMPTY_DOCUMENT;
    }
    if (mSaveRefused)
    {
        OB_LOG(L"%s is not saved: the unusable file in its place could not be moved aside\n", FilePath());
        return tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED;
    }
    if (mUserData->GetRootPath().empty())
    {
        OB_LOG(L"The user-data folder is not set; the players' list is not saved\n");
        return tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED;
    }
    tinyxml2::XMLPrinter printer;
    mDocument->Print(&printer);
    if (WriteFileAtomically(FilePath(), std::string(printer.CStr(), printer.CStrSize() - 1)) != OB_OK)
    {
        OB_LOG(L"The players' list could not be saved; %s keeps its last saved state\n", FilePath());
        return tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED;
    }
    return tinyxml2::XML_SUCCESS;
}

void Profiles::SetCurrentProfile(const std::wstring& name)
{
    if (mRoot == nullptr)
        Load();
    tinyxml2::XMLElement* profile = FindProfile(name);
    const std::string utf8Name = base::ToNarrow(name, base::ENCODING_UTF8);
    if (profile == nullptr)
    {
        profile = mDocument->NewElement(kProfileName);
        profile->SetAttribute(kNameAttribute, utf8Name.c_str());
        mRoot->InsertEndChild(profile);
    }
    mCurrent = profile;
    mRoot->SetAttribute(kCurrentAttribute, utf8Name.c_str());
}

std::wstring Profiles::GetCurrentProfileName() const
{
    return mCurrent != nullptr ? NameOf(mCurrent) : std::wstring();
}

std::vector<std::wstring> Profiles::GetProfileNames() const
{
    std::vector<std::wstring> names;
    for (tinyxml2::XMLElement* p = FirstNamedProfile(); p != nullptr; p = NextNamedProfile(p))
        names.push_back(NameOf(p));
    return names;
}

std::vector<std::wstring> Profiles::GetRealProfileNames() const
{
    std::vector<std::wstring> names = GetProfileNames();
    const auto reserved = std::find(names.begin(), names.end(), kDefaultProfileName);
    if (reserved != names.end())
        names.erase(reserved);
    return names;
}

tinyxml2::XMLElement* Profiles::FindProfile(const std::wstring& name) const
{
    for (tinyxml2::XMLElement* p = FirstNamedProfile(); p != nullptr; p = NextNamedProfile(p))
    {
        if (NameOf(p) == name)
            return p;
    }
    return nullptr;
}

void Profiles::RemoveProfile(const std::wstring& name)
{
    tinyxml2::XMLElement* profile = FindProfile(name);
    if (profile == nullptr)
        return;
    const bool wasCurrent = profile == mCurrent;
    mRoot->DeleteChild(profile);
    if (!wasCurrent)
        return;
    mCurrent = nullptr;
    // A player a person made takes over before the reserved one, wherever that stands.
    const std::vector<std::wstring> real = GetRealProfileNames();
    SetCurrentProfile(!real.empty() ? real.front() : kDefaultProfileName);
}

std::vector<base::SingletoneBase*> Profiles::GetDependencies()
{
    return {mUserData};
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void Profiles::StartEmpty()
{
    mRoot = mDocument->NewElement(kRootName);
    mDocument->InsertEndChild(mRoot);
    SetCurrentProfile(kDefaultProfileName);
}

bool Profiles::ReadDocument(const FileInfo& info)
{
    std::wstring problem;
    {
        // The file is closed again before it may be moved aside.
        const base::StreamHolder stream = info.Open();
        std::string bytes;
        if (!stream || base::StreamReadAll(*stream, bytes) != OB_OK)
            problem = L"it cannot be read";
        else if (mDocument->Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS)
            problem = L"it is not well-formed XML, line " + std::to_wstring(mDocument->ErrorLineNum());
        else if (mDocument->FirstChildElement(kRootName) == nullptr)
            problem = L"it has no \"Profiles\" element";
    }
    if (problem.empty())
        return true;
    SetAside(problem);
    return false;
}

void Profiles::SetAside(const std::wstring& reason)
{
    // Every unusable file is kept under a name of its own: ".bad", then ".bad.1", ".bad.2", ...
    FileManager* files = FileManager::Instance();
    for (int number = 0; number < kMaxSetAsideCopies; ++number)
    {
        const std::wstring copy = FilePath(L".bad") + (number == 0 ? std::wstring() : L"." + std::to_wstring(number));
        const int moved = files->MoveFileNoReplace(FilePath(), copy);
        if (moved == FileManager::kMoveTargetExists)
            continue;
        if (moved != 0)
            break;
        OB_LOG(L"%s cannot be used (%s); it is kept as %s and the players' list starts afresh\n", FilePath(), reason,
               copy);
        return;
    }
    OB_LOG(L"%s cannot be used (%s) and cannot be moved aside; it will not be written over\n", FilePath(), reason);
    mSaveRefused = true;
}

tinyxml2::XMLElement* Profiles::FirstNamedProfile() const
{
    return mRoot != nullptr ? NamedProfileFrom(mRoot->FirstChildElement(kProfileName)) : nullptr;
}

std::wstring Profiles::FilePath(const wchar_t* suffix) const
{
    return mUserData->GetRootPath() + kFileName + suffix;
}

} // namespace file
