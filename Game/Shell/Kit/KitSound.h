#pragma once

#include <functional>
#include <string>

/// Plays the game's sound effect name ("button_click") through the sound-effect registry at the
/// effects volume; an effect the registry does not list is silent. Then the observer, when one
/// is set, is told of the name.
void PlayKitSound(const std::wstring& name);

/// Sets the function told of every effect PlayKitSound plays (empty: none); tests listen with it.
void SetKitSoundObserver(std::function<void(const std::wstring&)> observer);
