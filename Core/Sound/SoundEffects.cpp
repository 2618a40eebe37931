#include "Core/Sound/SoundEffects.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/Base/Tokenizer.h"
#include "Core/File/FileManager.h"
#include "Core/File/Path.h"
#include "Core/Sound/Sound.h"
#include "Core/Sound/SoundSystem.h"

namespace
{

const wchar_t kIniPath[] = L"data/sounds.ini";
const char kSoundFolder[] = "data/sound/";
/// Past this clock (seconds) the clock and the last plays move back to keep the floats small.
constexpr float kClockRebase = 100.0f;

} // namespace

SoundEffects* gSoundEffects = SoundEffects::Instance();

// ---------------------------------------------------------------------------------------------
// Construction and destruction

SoundEffects::SoundEffects() = default;

SoundEffects::~SoundEffects()
{
    if (mSounds.empty())
        return;
    // The sound system and the resource manager may be gone by now: the sounds are left.
    for (auto& [file, sound] : mSounds)
        (void)sound.release();
}

SoundEffects* SoundEffects::Instance()
{
    static SoundEffects sEffects;
    return &sEffects;
}

// ---------------------------------------------------------------------------------------------
// Public operations

void SoundEffects::LoadIni()
{
    if (!file::FileManager::Instance()->FileExists(kIniPath, nullptr, 0, nullptr))
    {
        OB_LOG(L"'%s' is missing; the game plays no sound effects\n", std::wstring(kIniPath));
        return;
    }
    ParseIni(file::ReadTextFile(kIniPath), mNames);
}

void SoundEffects::ParseIni(const std::string& text, NameMap& names)
{
    base::Tokenizer lines(text, '\n', true);
    std::string line;
    while (lines.Next(&line))
    {
        std::string packed;
        base::RemoveChar(line, ' ', packed);
        line.clear();
        base::RemoveChar(packed, '\r', line);
        if (line.empty())
            continue;
        base::Tokenizer parts(line, '=', false);
        std::string name;
        std::string fileName;
        parts.Next(&name);
        parts.Next(&fileName);
        if (!name.empty() && name.front() == '#')
            continue;
        names[base::ToWide(name, base::ENCODING_UTF8)] = base::ToWide(fileName, base::ENCODING_UTF8);
    }
}

std::wstring SoundEffects::GetFileName(const std::wstring& name) const
{
    const auto found = mNames.find(name);
    return found != mNames.end() ? found->second : std::wstring();
}

void SoundEffects::LoadSound(const std::wstring& fileName)
{
    if (mSounds.count(fileName) != 0)
        return;
    const std::string path = kSoundFolder + base::ToNarrow(fileName, base::ENCODING_UTF8);
    mSounds.emplace(fileName, SoundSystem::Instance()->CreateSound(path));
}

void SoundEffects::LoadAll()
{
    for (const auto& [name, fileName] : mNames)
        LoadSound(fileName);
}

Sound* SoundEffects::Play(const std::wstring& name)
{
    Sound* sound = FindSound(name);
    if (sound == nullptr)
        return nullptr;
    sound->SetVolume(SoundSystem::Instance()->GetSoundVolume(), 0.0f);
    sound->Play();
    return sound;
}

void SoundEffects::PlayAsIs(const std::wstring& name)
{
    Sound* sound = FindSound(name);
    if (sound != nullptr)
        sound->Play();
}

void SoundEffects::PlayThrottled(const std::wstring& name, float interval)
{
    const auto [last, isNew] = mLastPlays.try_emplace(name, mClock);
    if (!isNew)
    {
        if (interval > mClock - last->second)
            return;
        last->second = mClock;
    }
    Play(name);
}

void SoundEffects::Update(float dt)
{
    mClock += dt;
    if (mClock <= kClockRebase)
        return;
    for (auto& [name, lastPlay] : mLastPlays)
        lastPlay -= mClock;
    mClock = 0.0f;
}

void SoundEffects::DeleteSounds()
{
    mSounds.clear();
}

// ---------------------------------------------------------------------------------------------
// Private helpers

Sound* SoundEffects::FindSound(const std::wstring& name)
{
    const auto listed = mNames.find(name);
    if (listed == mNames.end())
        return nullptr;
    LoadSound(listed->second);
    return mSounds.at(listed->second).get();
}
