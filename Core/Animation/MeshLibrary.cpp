#include "Core/Animation/MeshLibrary.h"

#include "Core/Animation/DataFile.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/Stream.h"
#include "Core/Base/StreamIo.h"
#include "Core/File/Path.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Resource/ResourceManager.h"

namespace lightwave
{

namespace
{

/// Bytes of a stored index.
constexpr unsigned kIndexSize = 4;
/// Bytes of a stored vertex: x, y, z, u, v.
constexpr unsigned kVertexSize = 20;
/// The fewest bytes a mesh record takes: two empty strings and four numbers.
constexpr unsigned kMinMeshSize = 24;
/// The format numbers a library may end with.
constexpr std::uint32_t kFormats[] = {2011, 2012};

/// True when count records of size bytes each fit into what stream has left; logs otherwise.
bool CountFits(base::Stream& stream, std::uint32_t count, unsigned size, const wchar_t* what)
{
    const unsigned left = stream.GetBytesLeft();
    if (count <= left / size)
        return true;
    OB_LOG(L"A mesh library claims %d %s; only %d bytes are left.\n", static_cast<int>(count), what,
           static_cast<int>(left));
    return false;
}

/// Reads count indices; OB_FAIL (logged) when they do not fit or come short.
OBResultEnum ReadIndices(base::Stream& stream, std::vector<std::uint32_t>& indices)
{
    std::uint32_t count = 0;
    if (base::StreamReadU32(stream, count) != OB_OK || !CountFits(stream, count, kIndexSize, L"indices"))
        return OB_FAIL;
    indices.resize(count);
    for (std::uint32_t& index : indices)
    {
        if (base::StreamReadU32(stream, index) != OB_OK)
            return OB_FAIL;
    }
    return OB_OK;
}

/// Reads count vertices as opaque white 2D vertices with v flipped; OB_FAIL (logged) when they
/// do not fit or come short.
OBResultEnum ReadVertices(base::Stream& stream, std::vector<render::SVertex2D>& vertices)
{
    std::uint32_t count = 0;
    if (base::StreamReadU32(stream, count) != OB_OK || !CountFits(stream, count, kVertexSize, L"vertices"))
        return OB_FAIL;
    vertices.resize(count);
    for (render::SVertex2D& vertex : vertices)
    {
        float v = 0.0f;
        if (animation::ReadF32(stream, vertex.x) != OB_OK || animation::ReadF32(stream, vertex.y) != OB_OK ||
            animation::ReadF32(stream, vertex.z) != OB_OK || animation::ReadF32(stream, vertex.u) != OB_OK ||
            animation::ReadF32(stream, v) != OB_OK)
            return OB_FAIL;
        vertex.w = 1.0f;
        vertex.diffuse = 0xFFFFFFFFu;
        vertex.specular = 0xFFFFFFFFu;
        vertex.v = 1.0f - v;
    }
    return OB_OK;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

MeshLibrary::MeshLibrary() = default;

MeshLibrary::~MeshLibrary() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum MeshLibrary::Release()
{
    return resource::ResourceManager::Instance()->Release(this);
}

OBResultEnum MeshLibrary::ReadLibrary(base::Stream& stream)
{
    Clear();
    std::vector<std::uint32_t> indices;
    std::vector<render::SVertex2D> vertices;
    if (ReadIndices(stream, indices) != OB_OK || ReadVertices(stream, vertices) != OB_OK)
    {
        OB_LOG(L"A mesh library's tables come short.\n");
        return OB_FAIL;
    }
    std::uint32_t count = 0;
    if (base::StreamReadU32(stream, count) != OB_OK)
    {
        OB_LOG(L"A mesh library's mesh count comes short.\n");
        return OB_FAIL;
    }
    if (!CountFits(stream, count, kMinMeshSize, L"meshes"))
        return OB_FAIL;
    std::vector<Mesh> meshes(count);
    for (Mesh& mesh : meshes)
    {
        if (mesh.Read(stream, indices, vertices) != OB_OK)
            return OB_FAIL;
    }
    std::uint32_t format = 0;
    if (base::StreamReadU32(stream, format) != OB_OK || (format != kFormats[0] && format != kFormats[1]))
    {
        OB_LOG(L"A mesh library does not end with its format number 2011 or 2012.\n");
        return OB_FAIL;
    }
    // Moving the tables keeps their storage, which the meshes point into.
    mIndices = std::move(indices);
    mVertices = std::move(vertices);
    mMeshes = std::move(meshes);
    for (const Mesh& mesh : mMeshes)
        mTextures.emplace(mesh.GetTextureName(), nullptr);
    return OB_OK;
}

OBResultEnum MeshLibrary::LoadTextures()
{
    if (mRender == nullptr)
    {
        OB_LOG_BLOCK(L"Mesh library '%s': no render to create its textures.\n", GetName());
        return OB_FAIL;
    }
    const std::wstring base = file::GetDirectoryNoDrive(GetName()) + L"images/";
    for (auto& [name, image] : mTextures)
    {
        const OBResultEnum result = mRender->CreateImage(base + file::ConvertSlashes(name), nullptr, image, nullptr);
        if (result != OB_OK || !image)
        {
            OB_LOG_BLOCK(L"Mesh library '%s': texture '%s' cannot be created.\n", GetName(), name);
            for (auto& entry : mTextures)
                entry.second.reset();
            return result != OB_OK ? result : OB_FAIL;
        }
    }
    for (Mesh& mesh : mMeshes)
        mesh.SetImage(mTextures[mesh.GetTextureName()].get());
    return OB_OK;
}

OBResultEnum MeshLibrary::SetRender(render::Render* render)
{
    mRender = render;
    return OB_OK;
}

const Mesh* MeshLibrary::FindMesh(const std::string& name) const
{
    for (const Mesh& mesh : mMeshes)
    {
        if (mesh.GetName() == name)
            return &mesh;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Protected operations

OBResultEnum MeshLibrary::OnLoad()
{
    if (animation::ReadDataFile(GetName(), L"Mesh library",
                                [this](base::Stream& stream) { return ReadLibrary(stream); }) != OB_OK)
    {
        Clear();
        return OB_FAIL;
    }
    const OBResultEnum result = LoadTextures();
    if (result != OB_OK)
        Clear();
    return result;
}

OBResultEnum MeshLibrary::OnUnLoad()
{
    Clear();
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void MeshLibrary::Clear()
{
    // The meshes point into the tables: they go first.
    std::vector<Mesh>().swap(mMeshes);
    std::vector<std::uint32_t>().swap(mIndices);
    std::vector<render::SVertex2D>().swap(mVertices);
    mTextures.clear();
}

} // namespace lightwave
