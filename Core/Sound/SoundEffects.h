#pragma once

#include <map>
#include <memory>
#include <string>

class Sound;

/// The game's sound effects by logical name ("button_click"): "data/sounds.ini" maps each name
/// to a file in "data/sound/", whose sound is made once (by LoadAll, or on its first play) and
/// played at the effects volume. A throttled play drops an effect that played less than an
/// interval ago, by a clock of the registry's own that the game advances every frame.
///
/// "data/sounds.ini" (UTF-8; a byte-order mark is skipped): one "name = file" per line. Every
/// space and carriage return is removed from a line; lines left empty are skipped; the line
/// splits at "=" into the name and the file (either may be empty, text after a second "=" is
/// ignored), tabs around both trimmed; a name beginning with "#" makes a comment; a name listed
/// again takes the file of its later line. A file name may leave its extension out (".ogg",
/// then ".wav" are tried).
class SoundEffects
{
public:
    /// Logical names to file names.
    using NameMap = std::map<std::wstring, std::wstring>;

    /// An empty registry with its clock at 0.
    SoundEffects();
    /// Sounds still held are left for the process's end to reclaim (the sound system and the
    /// resource manager may be gone): DeleteSounds belongs before.
    ~SoundEffects();
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    /// The game's registry, created on first use (gSoundEffects points at it from the start).
    static SoundEffects* Instance();

    /// Reads "data/sounds.ini" into the names; a missing file is logged and leaves them empty.
    void LoadIni();

    /// Fills names from the text of a sounds.ini (byte-order mark already removed).
    static void ParseIni(const std::string& text, NameMap& names);

    /// The file of a logical name; empty for a name that is not listed.
    std::wstring GetFileName(const std::wstring& name) const;

    /// Makes the sound of fileName ("data/sound/" + fileName) unless it exists already.
    void LoadSound(const std::wstring& fileName);

    /// Makes the sound of every listed file that is not made yet, so that no first play has to
    /// decode one (a file that cannot be read is logged, as on a play).
    void LoadAll();

    /// Plays the effect name at the effects volume and returns its sound; null (and nothing
    /// made) for a name that is not listed.
    Sound* Play(const std::wstring& name);

    /// Plays the effect name at whatever volume its channel has.
    void PlayAsIs(const std::wstring& name);

    /// Plays the effect name as Play does, unless it played here less than interval seconds
    /// ago by the registry's clock (exactly interval ago plays).
    void PlayThrottled(const std::wstring& name, float interval);

    /// Advances the clock by dt seconds; past 100 s the clock and every last play are moved back
    /// by the clock, which keeps every difference between them.
    void Update(float dt);

    /// Deletes every sound. The game calls it before the sound system goes.
    void DeleteSounds();

    /// The names read so far.
    const NameMap& GetNames() const { return mNames; }

private:
    /// The sound of a listed name, made on first use; null for a name not listed.
    Sound* FindSound(const std::wstring& name);

    NameMap mNames;
    std::map<std::wstring, std::unique_ptr<Sound>> mSounds; // by file name
    std::map<std::wstring, float> mLastPlays;               // by logical name
    float mClock = 0.0f;
};

/// The game's registry, set before the program's entry.
extern SoundEffects* gSoundEffects;
