#pragma once

#include "Core/Animation/Envelope.h"
#include "Core/Animation/SceneColor.h"
#include "Core/Base/Result.h"

#include <cstdint>
#include <memory>
#include <string>

namespace base
{
class Stream;
}

namespace lightwave
{
class Mesh;
}

namespace animation
{

class AnimData;

/// One object of a scene: its name, the mesh it shows (if any), its parent object (if any),
/// its blending and alpha flags and its animated channels.
///
/// Record (strings are a u32 byte count and the bytes): name, mesh library name, mesh name;
/// u32 parent (0 none, else the parent's index + 1); u32 additive, u32 own alpha, u32 colour
/// (each on only when exactly 1); with colour, four colour envelopes (SceneColor); then the ten
/// channel envelopes (Channel order).
class SceneObject
{
public:
    /// The channels, in stored order.
    enum Channel
    {
        CHANNEL_POSITION_X = 0, ///< position x
        CHANNEL_POSITION_Y = 1, ///< position y
        CHANNEL_POSITION_Z = 2, ///< position z
        CHANNEL_HEADING = 3,    ///< rotation about y
        CHANNEL_PITCH = 4,      ///< rotation about x
        CHANNEL_BANK = 5,       ///< rotation about z
        CHANNEL_SCALE_X = 6,    ///< scale x
        CHANNEL_SCALE_Y = 7,    ///< scale y
        CHANNEL_SCALE_Z = 8,    ///< scale z
        CHANNEL_DISSOLVE = 9,   ///< dissolve: 0 opaque, 1 gone
        CHANNEL_COUNT = 10,     ///< the number of channels
    };

    /// An object of scene (not owned), before reading.
    explicit SceneObject(AnimData* scene);
    /// Deletes the colour block.
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    /// Reads the record; OB_FAIL (logged) on the first short read.
    OBResultEnum Read(base::Stream& stream);

    /// Drops the parent link (a link that makes a cycle).
    void ClearParent() { mHasParent = false; }
    /// The mesh shown (owned by a mesh library); null for none.
    void SetMesh(const lightwave::Mesh* mesh) { mMesh = mesh; }

    /// The scene the object belongs to.
    AnimData* GetScene() const { return mScene; }
    /// The object's name.
    const std::string& GetName() const { return mName; }
    /// The mesh library's name ("null" or "screen_res": no mesh).
    const std::string& GetLibraryName() const { return mLibraryName; }
    /// The mesh's name in the library ("null": no mesh).
    const std::string& GetMeshName() const { return mMeshName; }
    /// True when the object hangs under another one.
    bool HasParent() const { return mHasParent; }
    /// The parent's index in the scene (meaningful with HasParent; may lie outside the scene).
    std::uint32_t GetParentIndex() const { return mParentIndex; }
    /// True when the object's layer blends additively.
    bool IsAdditive() const { return mAdditive; }
    /// True when the object's layer does not inherit its ancestors' alpha.
    bool HasOwnAlpha() const { return mOwnAlpha; }
    /// The colour channels; null when the object has none.
    const SceneColor* GetColor() const { return mColor.get(); }
    /// The envelope of channel (a Channel below CHANNEL_COUNT).
    const Envelope& GetEnvelope(int channel) const { return mEnvelopes[channel]; }
    /// The mesh shown; null for none.
    const lightwave::Mesh* GetMesh() const { return mMesh; }

private:
    AnimData* mScene;
    std::string mName;
    std::string mLibraryName;
    std::string mMeshName;
    bool mHasParent = false;
    std::uint32_t mParentIndex = 0;
    bool mAdditive = false;
    bool mOwnAlpha = false;
    std::unique_ptr<SceneColor> mColor;
    Envelope mEnvelopes[CHANNEL_COUNT];
    const lightwave::Mesh* mMesh = nullptr;
};

} // namespace animation
