#include "Platform/Magic/Magic.h"

#include "Platform/Magic/Writer.h"
#include "Tests/Platform/Magic/MagicFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace magic;
using namespace magic::fixtures;

EntryDesc EmitterEntry(const std::string& name)
{
    return EntryDesc{name, true, MakeEmitter({Type(1.0f, 100.0f)}), {}};
}

EntryDesc FolderEntry(const std::string& name, std::vector<EntryDesc> entries)
{
    return EntryDesc{name, false, {}, std::move(entries)};
}

/// root: a, f1 (b, f2 (c), d), e, empty (); atlases "one.png", "two.png".
LibraryDesc Tree()
{
    LibraryDesc library;
    library.atlases = {"one.png", "two.png"};
    library.entries = {
        EmitterEntry("a"),
        FolderEntry("f1", {EmitterEntry("b"), FolderEntry("f2", {EmitterEntry("c")}), EmitterEntry("d")}),
        EmitterEntry("e"), FolderEntry("empty", {})};
    return library;
}

/// The current folder's entries of the kinds in mode, each as its name with "/" after a folder.
std::vector<std::string> List(MagicFile file, int mode)
{
    std::vector<std::string> names;
    MagicFind find;
    for (const char* name = Magic_FindFirst(file, &find, mode); name != nullptr; name = Magic_FindNext(file, &find))
        names.push_back(std::string(name) + (find.emitter != 0 ? "" : "/"));
    return names;
}

/// Walks the current folder depth first as the engine registers templates: loads every emitter
/// and enters every sub-folder where it is met, then goes back to the parent.
void Walk(MagicFile file, const std::string& path, std::vector<std::string>& loaded)
{
    MagicFind find;
    for (const char* name = Magic_FindFirst(file, &find, MAGIC_FIND_ALL); name != nullptr;
         name = Magic_FindNext(file, &find))
    {
        if (find.emitter == 0)
        {
            ASSERT_EQ(MAGIC_OK, Magic_SetCurrentFolder(file, name));
            Walk(file, path + name + "/", loaded);
            ASSERT_EQ(MAGIC_OK, Magic_SetCurrentFolder(file, ".."));
            continue;
        }
        const MagicEmitter emitter = Magic_LoadEmitter(file, name);
        EXPECT_GT(emitter, 0) << path << name;
        loaded.push_back(path + name);
        Magic_UnloadEmitter(emitter);
    }
}

TEST(ParticleFileTest, FindListsTheCurrentFolderInFileOrder)
{
    const MagicFile file = Open(Tree());
    EXPECT_EQ((std::vector<std::string>{"a", "f1/", "e", "empty/"}), List(file, MAGIC_FIND_ALL));
    EXPECT_EQ((std::vector<std::string>{"a", "e"}), List(file, MAGIC_FIND_EMITTERS));
    EXPECT_EQ((std::vector<std::string>{"f1/", "empty/"}), List(file, MAGIC_FIND_FOLDERS));
    ASSERT_EQ(MAGIC_OK, Magic_SetCurrentFolder(file, "f1"));
    EXPECT_EQ((std::vector<std::string>{"b", "f2/", "d"}), List(file, MAGIC_FIND_ALL));
    EXPECT_EQ(MAGIC_FAILED, Magic_SetCurrentFolder(file, "empty")); // a folder of the root, not of f1
    ASSERT_EQ(MAGIC_OK, Magic_SetCurrentFolder(file, "f2"));
    EXPECT_EQ((std::vector<std::string>{"c"}), List(file, MAGIC_FIND_ALL));
    ASSERT_EQ(MAGIC_OK, Magic_SetCurrentFolder(file, ""));
    EXPECT_EQ((std::vector<std::string>{"a", "f1/", "e", "empty/"}), List(file, MAGIC_FIND_ALL));
}

TEST(ParticleFileTest, DepthFirstWalkReachesEveryEmitterAndEndsAtTheRoot)
{
    const MagicFile file = Open(Tree());
    std::vector<std::string> loaded;
    Walk(file, "", loaded);
    EXPECT_EQ((std::vector<std::string>{"a", "f1/b", "f1/f2/c", "f1/d", "e"}), loaded);
    EXPECT_EQ(4u, List(file, MAGIC_FIND_ALL).size());
}

TEST(ParticleFileTest, FoldersThatDoNotExistLeaveTheCurrentFolder)
{
    const MagicFile file = Open(Tree());
    EXPECT_EQ(MAGIC_FAILED, Magic_SetCurrentFolder(file, ".."));
    EXPECT_EQ(MAGIC_FAILED, Magic_SetCurrentFolder(file, "a"));  // an emitter, not a folder
    EXPECT_EQ(MAGIC_FAILED, Magic_SetCurrentFolder(file, "f2")); // not from the root
    EXPECT_NE(std::string::npos, magic::test::LastError().find("no folder \"f2\""));
    EXPECT_EQ(4u, List(file, MAGIC_FIND_ALL).size());
}

TEST(ParticleFileTest, EmittersLoadFromTheCurrentFolderOnly)
{
    const MagicFile file = Open(Tree());
    EXPECT_EQ(0, Magic_LoadEmitter(file, "b"));
    EXPECT_NE(std::string::npos, magic::test::LastError().find("no emitter \"b\" in the current folder"));
    EXPECT_EQ(0, Magic_LoadEmitter(file, "f1")); // a folder
    ASSERT_EQ(MAGIC_OK, Magic_SetCurrentFolder(file, "f1"));
    const MagicEmitter b = Magic_LoadEmitter(file, "b");
    EXPECT_GT(b, 0);
    EXPECT_EQ(0, Magic_LoadEmitter(file, "a"));
    Magic_UnloadEmitter(b);
}

TEST(ParticleFileTest, AtlasListGivesTheImageNamesInOrder)
{
    const MagicFile file = Open(Tree());
    ASSERT_EQ(2, Magic_GetStaticAtlasCount(file));
    MagicStaticAtlas atlas;
    ASSERT_EQ(MAGIC_OK, Magic_GetStaticAtlas(file, 1, &atlas));
    EXPECT_STREQ("two.png", atlas.file);
    ASSERT_EQ(MAGIC_OK, Magic_GetStaticAtlas(file, 0, &atlas));
    EXPECT_STREQ("one.png", atlas.file);
    EXPECT_EQ(MAGIC_FAILED, Magic_GetStaticAtlas(file, 2, &atlas));
    EXPECT_EQ(MAGIC_FAILED, Magic_GetStaticAtlas(file, -1, &atlas));
}

TEST(ParticleFileTest, RejectedFilesAndUnknownHandlesFailSoftly)
{
    std::vector<std::uint8_t> bytes = WriteParticleFile(Tree());
    bytes.pop_back();
    EXPECT_EQ(0, Magic_OpenFileInMemory(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    EXPECT_NE(std::string::npos, magic::test::LastError().find("the particle file is rejected: "));
    EXPECT_EQ(0, Magic_OpenFileInMemory(nullptr, 100));

    const MagicFile unknown = 1 << 30;
    MagicFind find;
    MagicStaticAtlas atlas;
    EXPECT_EQ(MAGIC_FAILED, Magic_SetCurrentFolder(unknown, ""));
    EXPECT_EQ(nullptr, Magic_FindFirst(unknown, &find, MAGIC_FIND_ALL));
    EXPECT_EQ(nullptr, Magic_FindNext(unknown, &find));
    EXPECT_EQ(0, Magic_LoadEmitter(unknown, "a"));
    EXPECT_EQ(0, Magic_GetStaticAtlasCount(unknown));
    EXPECT_EQ(MAGIC_FAILED, Magic_GetStaticAtlas(unknown, 0, &atlas));
    EXPECT_NE(std::string::npos, magic::test::LastError().find("unknown file handle"));

    const MagicFile file = Open(Tree());
    find.folder = 99;
    EXPECT_EQ(nullptr, Magic_FindNext(file, &find));
    EXPECT_EQ(nullptr, Magic_FindFirst(file, nullptr, MAGIC_FIND_ALL));
    EXPECT_EQ(nullptr, Magic_FindFirst(file, &find, 4));
    EXPECT_NE(std::string::npos, magic::test::LastError().find("find mode 4"));
    EXPECT_EQ(MAGIC_FAILED, Magic_SetCurrentFolder(file, nullptr));
}

} // namespace
