#include "Tests/Support/TestApplication.h"

#include "Core/Base/SingletoneRegistry.h"
#include "Core/Sound/SoundEffects.h"

namespace
{

std::function<app::Application*()>& Factory()
{
    static std::function<app::Application*()> factory;
    return factory;
}

} // namespace

app::Application* app::CreateApplication()
{
    if (Factory())
        return Factory()();
    return new app::Application(true, false);
}

namespace test
{

void SetApplicationFactory(std::function<app::Application*()> factory)
{
    Factory() = std::move(factory);
}

void ResetEngine()
{
    // The effects' table outlives the engine (a static of its own): its sounds go while the sound
    // system and the resource manager they were made by still exist, as the game's end does it.
    SoundEffects::Instance()->DeleteSounds();
    base::SingletoneRegistry::DestroyAll();
}

} // namespace test
