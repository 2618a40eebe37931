#pragma once

#include "Core/Base/Singletone.h"

#include <memory>
#include <string>
#include <vector>

namespace tinyxml2
{
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace file
{

class FileInfo;
class UserDataFileContainer;

/// The players' profiles, kept in "profiles.xml" in the user-data folder: a root "Profiles"
/// whose "currentProfile" names the current player, and one "Profile" element with a "name" per
/// player, holding the game's own record of the player's progress. Adding and selecting a player
/// are one call; nothing is saved until Save (and once more when the list goes at exit).
///
/// The file never loses a player's progress: it is replaced in one step by a complete, flushed
/// copy; a file that cannot be read or has no "Profiles" root is moved aside (and reported in
/// the log) before the list starts afresh, as "profiles.xml.bad", or when that is taken by an
/// earlier one as "profiles.xml.bad.1", "profiles.xml.bad.2" and so on: no copy is written over.
class Profiles : public base::Singletone<Profiles>
{
public:
    /// The reserved player, current when there is no other: on the first start and when the last
    /// player is removed. The profile screens hide it.
    static constexpr const wchar_t* kDefaultProfileName = L"Player01234567890123456789";

    /// No document yet. Takes the user-data container, which the registry destroys after the list.
    Profiles();

    /// Saves once more when a document exists.
    ~Profiles() override;

    /// (Re)reads "profiles.xml". A missing file gives a list holding only the reserved player,
    /// current. A file without "currentProfile" (or with an empty one) makes the first player
    /// current; one that names a player who is not in the list adds that player.
    void Load();

    /// Writes the whole list to "profiles.xml". Returns tinyxml2's error code: XML_SUCCESS, or
    /// an error (with the reason in the log) when nothing was loaded, the old file could not be
    /// moved aside, or the file could not be replaced (the old one is then kept whole).
    int Save();

    /// Makes the player name current, adding a "Profile" for it at the end when there is none,
    /// and records it as "currentProfile". Loads first when nothing is loaded.
    void SetCurrentProfile(const std::wstring& name);

    /// The current player's name; empty when there is none.
    std::wstring GetCurrentProfileName() const;

    /// The names of all players in file order, the reserved one included.
    std::vector<std::wstring> GetProfileNames() const;

    /// The names of the players in file order, without the reserved one: the players a person
    /// made.
    std::vector<std::wstring> GetRealProfileNames() const;

    /// The first "Profile" named name (exactly, case-sensitively), or null.
    tinyxml2::XMLElement* FindProfile(const std::wstring& name) const;

    /// The current player's element, where the game keeps its record; null before loading.
    tinyxml2::XMLElement* GetCurrentProfile() const { return mCurrent; }

    /// Removes the first player named name. When that was the current player, the first player
    /// left other than the reserved one becomes current, else the reserved player (added anew
    /// when it is not in the list).
    void RemoveProfile(const std::wstring& name);

    /// The user-data folder: destroyed after the list.
    std::vector<base::SingletoneBase*> GetDependencies() override;

private:
    /// An empty list holding only the reserved player, current.
    void StartEmpty();

    /// Reads and parses the file found as info into the document; false when it cannot be read
    /// or parsed or has no "Profiles" root.
    bool ReadDocument(const FileInfo& info);

    /// Moves the unusable file aside under the first free name of "profiles.xml.bad",
    /// "profiles.xml.bad.1", ..., reporting why; when it cannot be moved, saving is refused so
    /// that it is never written over.
    void SetAside(const std::wstring& reason);

    /// The first "Profile" child with a "name", in file order; null when none or nothing is loaded.
    tinyxml2::XMLElement* FirstNamedProfile() const;

    /// The path of the file in the user-data folder, plus suffix.
    std::wstring FilePath(const wchar_t* suffix = L"") const;

    UserDataFileContainer* mUserData;
    std::unique_ptr<tinyxml2::XMLDocument> mDocument;
    tinyxml2::XMLElement* mRoot = nullptr;
    tinyxml2::XMLElement* mCurrent = nullptr;
    bool mSaveRefused = false;
};

} // namespace file
