#pragma once

#include "Core/Animation/Mesh.h"
#include "Core/Resource/Resource.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace base
{
class Stream;
}

namespace render
{
class Image;
class Render;
struct SVertex2D;
} // namespace render

namespace lightwave
{

/// A mesh library (".lib"), shared by name: one index table and one vertex table holding the
/// triangles of a list of named meshes, each drawn with one texture from the "images/" folder
/// beside the library. Give it the render (SetRender) before loading.
///
/// File (little-endian; a string is a u32 byte count and the bytes): u32 index count N, N
/// one-based u32 vertex numbers; u32 vertex count M, M vertices of f32 x, y, z, u, v; u32 mesh
/// count K, K mesh records (see Mesh::Read); u32 format number 2011 or 2012.
class MeshLibrary : public resource::Resource
{
public:
    /// An empty library without render.
    MeshLibrary();
    /// Frees the tables and deletes the pictures.
    ~MeshLibrary() override;

    /// Hands the library back to the resource manager.
    OBResultEnum Release() override;

    /// Reads the tables and the meshes (nothing is kept on failure). Every count is checked
    /// against the bytes the stream has left before anything is allocated. Vertices become 2D
    /// vertices with w 1, opaque white colours and v flipped (1 - v). OB_FAIL (logged) on a
    /// short read, a mesh that does not check out or a format number other than 2011 and 2012.
    OBResultEnum ReadLibrary(base::Stream& stream);
    /// Creates a picture for each distinct texture name of the meshes, from the library's
    /// folder + "images/" + the name (backslashes turned into slashes), through the render,
    /// and gives each mesh its picture. The first failure is returned; no picture is then kept.
    OBResultEnum LoadTextures();
    /// The render that creates the pictures (not owned). Returns OB_OK.
    OBResultEnum SetRender(render::Render* render);
    /// The first mesh called exactly name, or null.
    const Mesh* FindMesh(const std::string& name) const;

    /// The meshes, in file order.
    const std::vector<Mesh>& GetMeshes() const { return mMeshes; }
    /// The number of distinct textures.
    std::size_t GetTextureCount() const { return mTextures.size(); }

protected:
    /// Opens the file of the library's name (as it is), reads it and loads the textures; a
    /// failure leaves nothing behind.
    OBResultEnum OnLoad() override;
    /// Frees the meshes, the tables and the pictures. Returns OB_OK.
    OBResultEnum OnUnLoad() override;

private:
    void Clear();

    render::Render* mRender = nullptr;
    std::vector<std::uint32_t> mIndices;
    std::vector<render::SVertex2D> mVertices;
    std::vector<Mesh> mMeshes;
    std::map<std::wstring, std::unique_ptr<render::Image>> mTextures;
};

} // namespace lightwave
