#include "Tools/DataGen/Generator.h"

#include "Core/Base/LogOutput.h"
#include "Core/Base/MainLog.h"
#include "Core/File/PackWriter.h"
#include "Tools/DataGen/CursorModule.h"
#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/DialogLayoutsModule.h"
#include "Tools/DataGen/FontModule.h"
#include "Tools/DataGen/InterfaceLayoutModule.h"
#include "Tools/DataGen/LevelSelectLayoutModule.h"
#include "Tools/DataGen/LevelsModule.h"
#include "Tools/DataGen/LogoModule.h"
#include "Tools/DataGen/MainMenuLayoutModule.h"
#include "Tools/DataGen/MusicModule.h"
#include "Tools/DataGen/ParticleModule.h"
#include "Tools/DataGen/ProfileLayoutModule.h"
#include "Tools/DataGen/SceneModule.h"
#include "Tools/DataGen/SettingsModule.h"
#include "Tools/DataGen/SoundModule.h"
#include "Tools/DataGen/StartEndLayoutModule.h"
#include "Tools/DataGen/TextModule.h"
#include "Tools/DataGen/TutorialLayoutModule.h"
#include "Tools/DataGen/UpgradeLayoutModule.h"

#include <iostream>
#include <system_error>

namespace datagen
{

namespace
{

/// The folders and files of the output that a run replaces.
const char* const kShipped[] = {"data", "logo", "data.dat"};

/// The engine's log (the pack writer reports there) on stderr.
class StderrLogOutput : public base::LogOutput
{
public:
    void Write(const std::wstring& text) override
    {
        if (text == L"log initialized\n" || text == L"log terminated\n")
            return;
        std::string narrow;
        for (const wchar_t c : text)
            narrow += c < 0x80 ? static_cast<char>(c) : '?';
        std::cerr << narrow;
    }
};

/// Makes folder the current one for the guard's lifetime.
class CurrentFolder
{
public:
    explicit CurrentFolder(const std::filesystem::path& folder, std::error_code& error)
        : mPrevious(std::filesystem::current_path(error))
    {
        if (!error)
            std::filesystem::current_path(folder, error);
    }
    ~CurrentFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(mPrevious, ignored);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path mPrevious;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

Generator::Generator(std::filesystem::path output) : mOutput(std::move(output))
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

void Generator::Add(std::unique_ptr<Module> module)
{
    mModules.push_back(std::move(module));
}

int Generator::Run()
{
    std::error_code error;
    std::filesystem::create_directories(mOutput, error);
    mOutput = std::filesystem::absolute(mOutput, error);
    const std::filesystem::path staging = mOutput / ".datagen-staging";
    std::filesystem::remove_all(staging, error);
    if (!std::filesystem::create_directories(staging, error))
    {
        std::cerr << "datagen: the staging folder " << staging << " cannot be made: " << error.message() << "\n";
        return 1;
    }
    base::MainLog::Instance()->AddTextOutput(new StderrLogOutput);
    const bool made = MakeStaged(staging) && Pack(staging) && Replace(staging);
    std::filesystem::remove_all(staging, error);
    if (!made)
    {
        std::cerr << "datagen: the data set was not made; " << mOutput.string() << " is unchanged\n";
        return 1;
    }
    return 0;
}

std::vector<std::unique_ptr<Module>> Generator::DefaultModules()
{
    std::vector<std::unique_ptr<Module>> modules;
    modules.push_back(std::make_unique<FontModule>(OB_DATAGEN_FONT));
    modules.push_back(std::make_unique<TextModule>());
    modules.push_back(std::make_unique<SoundModule>());
    modules.push_back(std::make_unique<MusicModule>());
    modules.push_back(std::make_unique<LogoModule>(OB_DATAGEN_FONT));
    modules.push_back(std::make_unique<CursorModule>());
    modules.push_back(std::make_unique<ParticleModule>());
    modules.push_back(std::make_unique<SceneModule>());
    modules.push_back(std::make_unique<InterfaceLayoutModule>());
    modules.push_back(std::make_unique<MainMenuLayoutModule>(OB_DATAGEN_FONT));
    modules.push_back(std::make_unique<LevelSelectLayoutModule>());
    modules.push_back(std::make_unique<StartEndLayoutModule>());
    modules.push_back(std::make_unique<DialogLayoutsModule>());
    modules.push_back(std::make_unique<ProfileLayoutModule>());
    modules.push_back(std::make_unique<TutorialLayoutModule>());
    modules.push_back(std::make_unique<UpgradeLayoutModule>());
    modules.push_back(std::make_unique<LevelsModule>());
    // Last: it checks that the tracks and effect scenes it names are in the set.
    modules.push_back(std::make_unique<SettingsModule>(std::vector<DialogEffect>{SceneModule::DialogEffectScenes()}));
    return modules;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool Generator::MakeStaged(const std::filesystem::path& staging)
{
    DataSet set(staging);
    for (const std::unique_ptr<Module>& module : mModules)
    {
        const int before = set.FailureCount();
        if (!module->Make(set) && set.FailureCount() == before)
            set.Fail(module->Name(), "failed");
    }
    return set.FailureCount() == 0;
}

bool Generator::Pack(const std::filesystem::path& staging)
{
    std::error_code error;
    const CurrentFolder inside(staging, error);
    if (error)
    {
        std::cerr << "datagen: data.dat: cannot enter " << staging << ": " << error.message() << "\n";
        return false;
    }
    file::PackWriter writer(L"data/", L"data.dat");
    if (writer.Write() != OB_OK)
    {
        std::cerr << "datagen: data.dat: the pack writer failed\n";
        return false;
    }
    return true;
}

bool Generator::Replace(const std::filesystem::path& staging)
{
    std::error_code error;
    for (const char* name : kShipped)
    {
        if (!std::filesystem::exists(staging / name, error))
        {
            std::cerr << "datagen: " << name << ": was not made\n";
            return false;
        }
    }
    for (const char* name : kShipped)
    {
        std::filesystem::remove_all(mOutput / name, error);
        if (error)
        {
            std::cerr << "datagen: " << name << ": the old one cannot be removed: " << error.message() << "\n";
            return false;
        }
        std::filesystem::rename(staging / name, mOutput / name, error);
        if (error)
        {
            std::cerr << "datagen: " << name << ": cannot be moved into place: " << error.message() << "\n";
            return false;
        }
    }
    return true;
}

} // namespace datagen
