#include "Tools/DataGen/Generator.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/TestApplication.h"
#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/MusicModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace
{

/// A module writing fixed files, or failing after writing some.
class FakeModule : public datagen::Module
{
public:
    FakeModule(std::string content, bool fail) : mContent(std::move(content)), mFail(fail) {}
    std::string Name() const override { return "fake"; }
    bool Make(datagen::DataSet& set) override
    {
        if (!set.Write("data/a.txt", mContent) || !set.Write("logo/logo.ini", "LogoList;x"))
            return false;
        return !mFail;
    }

private:
    std::string mContent;
    bool mFail;
};

/// Every file below folder with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        files[std::filesystem::relative(entry.path(), folder).generic_string()] = bytes.str();
    }
    return files;
}

int Generate(const std::filesystem::path& output, std::vector<std::unique_ptr<datagen::Module>> modules)
{
    datagen::Generator generator(output);
    for (auto& module : modules)
        generator.Add(std::move(module));
    const int result = generator.Run();
    test::ResetEngine(); // the generator's log output and file manager
    return result;
}

class GeneratorTest : public ::testing::Test
{
protected:
    test::TempFolder mFolder;
};

TEST_F(GeneratorTest, AFailureLeavesThePreviousSetAsItWasAndNothingStaged)
{
    std::vector<std::unique_ptr<datagen::Module>> first;
    first.push_back(std::make_unique<FakeModule>("one", false));
    ASSERT_EQ(Generate(mFolder.Path(), std::move(first)), 0);
    const std::map<std::string, std::string> before = Contents(mFolder.Path());
    EXPECT_EQ(before.count("data.dat"), 1u);
    EXPECT_EQ(before.at("data/a.txt"), "one");

    std::vector<std::unique_ptr<datagen::Module>> failing;
    failing.push_back(std::make_unique<FakeModule>("two", true));
    EXPECT_EQ(Generate(mFolder.Path(), std::move(failing)), 1);
    EXPECT_EQ(Contents(mFolder.Path()), before);
}

TEST_F(GeneratorTest, TheSameSetComesOutByteForByteEveryRun)
{
    // The modules whose bytes come through encoders and writers of their own (fonts with their
    // kerning, texts, sounds, particles, levels); the pictures of the others are drawn the same way, and
    // the composer is checked on its own below.
    const auto modules = []
    {
        std::vector<std::unique_ptr<datagen::Module>> kept;
        for (auto& module : datagen::Generator::DefaultModules())
        {
            const std::string name = module->Name();
            if (name == "fonts" || name == "texts" || name == "sounds" || name == "particles" || name == "levels")
                kept.push_back(std::move(module));
        }
        kept.push_back(std::make_unique<FakeModule>("logo", false)); // a set needs its logo folder
        return kept;
    };
    ASSERT_EQ(Generate(mFolder.Path() / "a", modules()), 0);
    ASSERT_EQ(Generate(mFolder.Path() / "b", modules()), 0);
    const auto a = Contents(mFolder.Path() / "a");
    EXPECT_GT(a.size(), 25u);
    EXPECT_TRUE(a == Contents(mFolder.Path() / "b"));
}

TEST_F(GeneratorTest, TheComposerRendersTheSameSamplesEveryRun)
{
    datagen::SongPlan plan = datagen::MusicModule::Plans().front();
    plan.bars = 2;
    const datagen::Composer composer;
    EXPECT_EQ(composer.Render(plan).Samples(), composer.Render(plan).Samples());
}

TEST_F(GeneratorTest, TheDataSetRefusesNamesTheGameCouldNotTellApart)
{
    datagen::DataSet set(mFolder.Path());
    EXPECT_TRUE(set.Write("data/gui/cursor.png", "x"));
    struct Case
    {
        const char* name;
        const char* why;
    };
    // clang-format off
    const Case refused[] = {
        {"data/gui/cursor.png", "written twice"},
        {"data/gui/cursor.tga", "a second picture of one stem"},
        {"../outside.txt", "outside the set"},
        {"/absolute.txt", "absolute"},
        {"data\\gui\\a.png", "backslashes"},
    };
    // clang-format on
    for (const Case& c : refused)
        EXPECT_FALSE(set.Write(c.name, "y")) << c.why;
    EXPECT_EQ(set.FailureCount(), static_cast<int>(std::size(refused)));
    EXPECT_TRUE(set.Write("data/gui/cursor.txt", "a text of that stem is no picture"));
}

} // namespace
