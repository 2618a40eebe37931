#include "Game/Shell/Kit/KitSound.h"

#include "Core/Sound/SoundEffects.h"

namespace
{

std::function<void(const std::wstring&)>& Observer()
{
    static std::function<void(const std::wstring&)> observer;
    return observer;
}

} // namespace

void PlayKitSound(const std::wstring& name)
{
    SoundEffects::Instance()->Play(name);
    if (Observer())
        Observer()(name);
}

void SetKitSoundObserver(std::function<void(const std::wstring&)> observer)
{
    Observer() = std::move(observer);
}
