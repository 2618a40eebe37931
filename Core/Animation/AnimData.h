#pragma once

#include "Core/Animation/SceneObject.h"
#include "Core/Base/Result.h"
#include "Core/Resource/Resource.h"
#include "Core/Resource/ResourcePtr.h"

#include <cstddef>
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
class Render;
}

namespace animation
{

/// A scene (".scn"), shared by name: a list of objects with their meshes, parents and animated
/// channels between a start and an end time. Loading also loads the mesh libraries (".lib")
/// the objects name, from the scene's folder, through the scene's render (SetRender first).
///
/// File (little-endian; a string is a u32 byte count and the bytes): string header, f32 start
/// time, f32 end time, u32 object count, then the object records (SceneObject::Read).
class AnimData : public resource::Resource
{
public:
    /// An empty scene without render.
    AnimData();
    /// Deletes the objects and lets go of the libraries.
    ~AnimData() override;

    /// Hands the scene back to the resource manager.
    OBResultEnum Release() override;

    /// Reads the header, the times and the objects (nothing is kept on failure). The object
    /// count is checked against the bytes the stream has left before anything is allocated.
    /// Parent links that lead round in a cycle are dropped (logged): those objects have no
    /// parent. OB_FAIL (logged) on the first short read, and for a scene with an object below
    /// more than 256 parents.
    OBResultEnum ReadScene(base::Stream& stream);
    /// The render the mesh libraries create their textures with (not owned).
    void SetRender(render::Render* render) { mRender = render; }

    /// The object at index, or null outside the scene.
    const SceneObject* GetObject(std::size_t index) const;
    /// The first object called exactly name, or null.
    const SceneObject* FindObject(const std::string& name) const;
    /// The number of objects.
    std::size_t GetObjectCount() const { return mObjects.size(); }
    /// The header text.
    const std::string& GetHeader() const { return mHeader; }
    /// The scene's start time in seconds.
    float GetStartTime() const { return mStartTime; }
    /// The scene's end time in seconds.
    float GetEndTime() const { return mEndTime; }
    /// The render the mesh libraries are given.
    render::Render* GetRender() const { return mRender; }

protected:
    /// Opens the file of the scene's name (as it is), reads it and gives each object its mesh
    /// from the libraries it names; a failure leaves nothing behind.
    OBResultEnum OnLoad() override;
    /// Deletes the objects and lets go of the libraries. Returns OB_OK.
    OBResultEnum OnUnLoad() override;

private:
    OBResultEnum FindMeshes();
    OBResultEnum GetLibrary(const std::string& name, resource::ResourcePtr& out);
    void DropParentCycles();
    /// The most parents any object has above it (0 when none has a parent in the scene).
    std::size_t DeepestParentChain() const;
    void Clear();

    render::Render* mRender = nullptr;
    std::string mHeader;
    float mStartTime = 0.0f;
    float mEndTime = 0.0f;
    std::vector<std::unique_ptr<SceneObject>> mObjects;
    std::map<std::string, resource::ResourcePtr> mLibraries;
};

} // namespace animation
