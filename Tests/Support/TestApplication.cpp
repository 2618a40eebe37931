#include "Tests/Support/TestApplication.h"

#include "Core/Base/SingletoneRegistry.h"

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
    base::SingletoneRegistry::DestroyAll();
}

} // namespace test
