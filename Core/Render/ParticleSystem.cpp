#include "Core/Render/ParticleSystem.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"
#include "Core/Render/Image.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/Render.h"
#include "Platform/Magic/Magic.h"

#include <vector>

namespace render
{

namespace
{

const wchar_t* const kExtensions[] = {L"", L".ptc"};
constexpr int kExtensionCount = static_cast<int>(sizeof(kExtensions) / sizeof(kExtensions[0]));

/// A narrow (UTF-8) name or path as wide text.
std::wstring Wide(const std::string& text)
{
    return base::ToWide(text, base::ENCODING_UTF8);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem()
{
    mEmitters.clear();
    int left = 0;
    for (std::unique_ptr<Image>& atlas : mAtlases)
    {
        if (atlas != nullptr)
            ++left;
        // Deleting a picture reaches its texture's render, which may be gone at this point.
        (void)atlas.release();
    }
    if (left != 0)
        OB_LOG(L"%d particle atlas images were not released before the particle system went; they are left\n", left);
}

// ---------------------------------------------------------------------------------------------
// Public operations

void ParticleSystem::Load(const std::string& name, Render* render)
{
    const std::wstring path = Wide(mFolder + name);
    const std::unique_ptr<file::FileInfo> found =
        file::FileManager::Instance()->OpenFile(path, kExtensions, kExtensionCount, nullptr);
    if (!found)
    {
        OB_LOG(L"The particle file '%s' is missing; no particle effects are loaded\n", path);
        return;
    }
    const base::StreamHolder stream = found->Open();
    if (!stream)
    {
        OB_LOG(L"The particle file '%s' cannot be opened; no particle effects are loaded\n", path);
        return;
    }
    const unsigned size = stream->GetSize();
    std::vector<char> bytes(size);
    if (stream->Read(bytes.data(), size) != size)
    {
        OB_LOG(L"The particle file '%s' cannot be read whole; no particle effects are loaded\n", path);
        return;
    }
    const int file = magic::Magic_OpenFileInMemory(bytes.data(), bytes.size());
    if (file <= 0)
    {
        OB_LOG(L"The particle library does not accept '%s'; no particle effects are loaded\n", path);
        return;
    }
    LoadEmitters(file, render);
}

void ParticleSystem::LoadEmitters(int file, Render* render)
{
    if (file <= 0)
    {
        OB_LOG(L"A particle file the library did not open (%d) registers no effect\n", file);
        return;
    }
    LoadFolder(file, "");
    LoadAtlases(file, render);
}

void ParticleSystem::LoadFolder(int file, const std::string& path)
{
    // A folder that cannot be entered must not be walked: the walk would list the current
    // folder again, and its sub-folders for ever.
    if (magic::Magic_SetCurrentFolder(file, path.c_str()) != magic::MAGIC_OK)
    {
        OB_LOG(L"The particle file has no folder '%s' here; its effects are not loaded\n", Wide(path));
        return;
    }
    magic::MagicFind find;
    for (const char* name = magic::Magic_FindFirst(file, &find, magic::MAGIC_FIND_ALL); name != nullptr;
         name = magic::Magic_FindNext(file, &find))
    {
        if (find.emitter != 0)
            LoadEmitter(file, name);
        else
            LoadFolder(file, name);
    }
    // The root has no parent to go back to.
    if (!path.empty())
        magic::Magic_SetCurrentFolder(file, "..");
}

std::unique_ptr<ParticleEmitter> ParticleSystem::CreateEmitter(const std::string& name)
{
    const ParticleEmitter* found = GetTemplate(name);
    if (found == nullptr)
    {
        OB_LOG(L"There is no particle effect '%s'\n", Wide(name));
        return nullptr;
    }
    const int handle = magic::Magic_DuplicateEmitter(found->GetHandle());
    if (handle <= 0)
    {
        OB_LOG(L"The particle library cannot copy the effect '%s'\n", Wide(name));
        return nullptr;
    }
    return std::make_unique<ParticleEmitter>(handle);
}

void ParticleSystem::ReleaseAtlases()
{
    mAtlases.clear();
}

const ParticleEmitter* ParticleSystem::GetTemplate(const std::string& name) const
{
    const auto found = mEmitters.find(name);
    return found != mEmitters.end() ? found->second.get() : nullptr;
}

Image* ParticleSystem::GetAtlasImage(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= mAtlases.size())
        return nullptr;
    return mAtlases[static_cast<std::size_t>(index)].get();
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void ParticleSystem::LoadEmitter(int file, const char* name)
{
    const int handle = magic::Magic_LoadEmitter(file, name);
    if (handle <= 0)
    {
        OB_LOG(L"The particle effect '%s' cannot be loaded; it is left out\n", Wide(name));
        return;
    }
    auto emitter = std::make_unique<ParticleEmitter>(handle);
    if (mInterpolationSetting != 0)
        magic::Magic_SetInterpolationMode(handle, mInterpolationSetting == 1);
    emitter->SetLoopMode(mLoopSetting);
    mEmitters[name] = std::move(emitter);
}

void ParticleSystem::LoadAtlases(int file, Render* render)
{
    const int count = magic::Magic_GetStaticAtlasCount(file);
    for (int i = 0; i < count; ++i)
    {
        magic::MagicStaticAtlas atlas;
        std::unique_ptr<Image> image;
        if (magic::Magic_GetStaticAtlas(file, i, &atlas) != magic::MAGIC_OK || atlas.file == nullptr)
        {
            OB_LOG(L"The particle library lists no atlas image %d; lists drawn from it are skipped\n", i);
            mAtlases.push_back(nullptr);
            continue;
        }
        const std::wstring imageName = Wide(mFolder + atlas.file);
        if (render == nullptr || render->CreateImage(imageName, nullptr, image, nullptr) != OB_OK)
        {
            OB_LOG(L"The particle atlas image '%s' cannot be made; lists drawn from it are skipped\n", imageName);
            image.reset();
        }
        mAtlases.push_back(std::move(image));
    }
}

} // namespace render
