#include "Core/Animation/AnimData.h"

#include "Core/Animation/DataFile.h"
#include "Core/Animation/MeshLibrary.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/Stream.h"
#include "Core/Base/StreamIo.h"
#include "Core/Base/Strings.h"
#include "Core/File/Path.h"
#include "Core/Resource/ResourceManager.h"

#include <algorithm>

namespace animation
{

namespace
{

/// The fewest bytes an object record takes: three empty strings, four numbers and ten
/// envelopes without keys.
constexpr unsigned kMinObjectSize = 3 * 4 + 4 * 4 + SceneObject::CHANNEL_COUNT * 3 * 4;

/// The most parents above one object: far more than any scene has, few enough for the layer
/// tree's walks, which go down one level at a time.
constexpr std::size_t kMaxParentDepth = 256;

/// True for the library and mesh names that stand for no mesh.
bool ShowsNoMesh(const SceneObject& object)
{
    const std::string& library = object.GetLibraryName();
    return library == "null" || library == "screen_res" || object.GetMeshName() == "null";
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

AnimData::AnimData() = default;

AnimData::~AnimData() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum AnimData::Release()
{
    return resource::ResourceManager::Instance()->Release(this);
}

OBResultEnum AnimData::ReadScene(base::Stream& stream)
{
    Clear();
    std::string header;
    float start = 0.0f;
    float end = 0.0f;
    std::uint32_t count = 0;
    if (base::StreamReadString(stream, header) != OB_OK || ReadF32(stream, start) != OB_OK ||
        ReadF32(stream, end) != OB_OK || base::StreamReadU32(stream, count) != OB_OK)
    {
        OB_LOG(L"A scene's header comes short.\n");
        return OB_FAIL;
    }
    const unsigned left = stream.GetBytesLeft();
    if (count > left / kMinObjectSize)
    {
        OB_LOG(L"A scene claims %d objects; only %d bytes are left.\n", static_cast<int>(count),
               static_cast<int>(left));
        return OB_FAIL;
    }
    std::vector<std::unique_ptr<SceneObject>> objects(count);
    for (auto& object : objects)
    {
        object = std::make_unique<SceneObject>(this);
        if (object->Read(stream) != OB_OK)
            return OB_FAIL;
    }
    mHeader = std::move(header);
    mStartTime = start;
    mEndTime = end;
    mObjects = std::move(objects);
    DropParentCycles();
    const std::size_t depth = DeepestParentChain();
    if (depth > kMaxParentDepth)
    {
        OB_LOG(L"A scene's objects form a chain of %d parents, more than the %d a scene may have.\n",
               static_cast<int>(depth), static_cast<int>(kMaxParentDepth));
        Clear();
        return OB_FAIL;
    }
    return OB_OK;
}

const SceneObject* AnimData::GetObject(std::size_t index) const
{
    return index < mObjects.size() ? mObjects[index].get() : nullptr;
}

const SceneObject* AnimData::FindObject(const std::string& name) const
{
    for (const auto& object : mObjects)
    {
        if (object->GetName() == name)
            return object.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Protected operations

OBResultEnum AnimData::OnLoad()
{
    if (ReadDataFile(GetName(), L"Scene", [this](base::Stream& stream) { return ReadScene(stream); }) != OB_OK)
    {
        Clear();
        return OB_FAIL;
    }
    const OBResultEnum result = FindMeshes();
    if (result != OB_OK)
        Clear();
    return result;
}

OBResultEnum AnimData::OnUnLoad()
{
    Clear();
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum AnimData::FindMeshes()
{
    for (const auto& object : mObjects)
    {
        if (ShowsNoMesh(*object))
            continue;
        resource::ResourcePtr library;
        const OBResultEnum result = GetLibrary(object->GetLibraryName(), library);
        if (result != OB_OK)
            return result;
        const lightwave::Mesh* mesh = library.GetAs<lightwave::MeshLibrary>()->FindMesh(object->GetMeshName());
        if (mesh == nullptr)
        {
            OB_LOG_BLOCK(L"Scene '%s': object '%s' shows mesh '%s', which library '%s' lacks.\n", GetName(),
                         base::ToWide(object->GetName(), base::ENCODING_BYTES),
                         base::ToWide(object->GetMeshName(), base::ENCODING_BYTES),
                         base::ToWide(object->GetLibraryName(), base::ENCODING_BYTES));
            return OB_FAIL;
        }
        object->SetMesh(mesh);
    }
    return OB_OK;
}

OBResultEnum AnimData::GetLibrary(const std::string& name, resource::ResourcePtr& out)
{
    const auto found = mLibraries.find(name);
    if (found != mLibraries.end())
    {
        out = found->second;
        return OB_OK;
    }
    const std::wstring path = file::GetDirectoryNoDrive(GetName()) + base::ToWide(name, base::ENCODING_BYTES) + L".lib";
    out = resource::ResourceManager::Instance()->Get<lightwave::MeshLibrary>(path);
    if (!out)
        return OB_FAIL;
    mLibraries.emplace(name, out);
    auto* library = out.GetAs<lightwave::MeshLibrary>();
    if (library->IsLoaded())
        return OB_OK;
    library->SetRender(mRender);
    const OBResultEnum result = library->Load();
    if (result != OB_OK)
        OB_LOG_BLOCK(L"Scene '%s': mesh library '%s' did not load.\n", GetName(), path);
    return result;
}

void AnimData::DropParentCycles()
{
    // Walk each object's chain of parents once: 1 marks the objects of the chain being walked,
    // 2 the objects whose chain is known to end. A chain that reaches an object marked 1 has
    // closed a cycle; every object on that cycle loses its parent.
    const std::size_t count = mObjects.size();
    std::vector<unsigned char> state(count, 0);
    std::vector<std::size_t> chain;
    for (std::size_t start = 0; start < count; ++start)
    {
        chain.clear();
        std::size_t at = start;
        while (at < count && state[at] == 0)
        {
            state[at] = 1;
            chain.push_back(at);
            const SceneObject& object = *mObjects[at];
            at = object.HasParent() ? object.GetParentIndex() : count;
        }
        if (at < count && state[at] == 1)
        {
            for (std::size_t i = chain.size(); i-- > 0;)
            {
                mObjects[chain[i]]->ClearParent();
                OB_LOG(L"Scene object '%s': its parent link makes a cycle; it gets no parent.\n",
                       base::ToWide(mObjects[chain[i]]->GetName(), base::ENCODING_BYTES));
                if (chain[i] == at)
                    break;
            }
        }
        for (const std::size_t done : chain)
            state[done] = 2;
    }
}

std::size_t AnimData::DeepestParentChain() const
{
    // Each object's depth (its parents in the scene) is found once: a walk up stops at an object
    // whose depth is known, or at one without a parent in the scene, and sets the depths of the
    // objects it passed on its way back. The chains hold no cycles any more.
    const std::size_t count = mObjects.size();
    constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    std::vector<std::size_t> depths(count, kUnknown);
    std::vector<std::size_t> chain;
    std::size_t deepest = 0;
    for (std::size_t start = 0; start < count; ++start)
    {
        chain.clear();
        std::size_t at = start;
        while (at < count && depths[at] == kUnknown)
        {
            chain.push_back(at);
            const SceneObject& object = *mObjects[at];
            at = object.HasParent() ? object.GetParentIndex() : count;
        }
        std::size_t depth = at < count ? depths[at] + 1 : 0;
        for (std::size_t i = chain.size(); i-- > 0; ++depth)
            depths[chain[i]] = depth;
        if (!chain.empty())
            deepest = std::max(deepest, depths[chain.front()]);
    }
    return deepest;
}

void AnimData::Clear()
{
    mObjects.clear();
    mLibraries.clear();
    mHeader.clear();
    mStartTime = 0.0f;
    mEndTime = 0.0f;
}

} // namespace animation
