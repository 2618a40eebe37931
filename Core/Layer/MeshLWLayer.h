#pragma once

#include "Core/Layer/Layer.h"
#include "Core/Render/GraphicsFriend.h"

namespace lightwave
{
class Mesh;
}

namespace layer
{

/// A layer that draws one mesh of a mesh library with the layer's transform, colour, final
/// alpha, tint and blending.
class MeshLWLayer : public Layer, public render::GraphicsFriend
{
public:
    /// A layer showing mesh (not owned; null: nothing).
    explicit MeshLWLayer(const lightwave::Mesh* mesh = nullptr);

    /// Draws the mesh: the layer's transform becomes the context's, the tint shader with the
    /// layer's tint amount when tinted (else the multiply shader), the layer's colour with its
    /// final alpha, additive or alpha blending, the mesh's picture as the texture. The context's
    /// transform, shader choice, colour and tint amount are put back afterwards, whatever the
    /// result. The first failure is returned.
    OBResultEnum DrawSelf(render::Graphics* graphics) override;

    /// Shows mesh (not owned; null: nothing).
    void SetMesh(const lightwave::Mesh* mesh) { mMesh = mesh; }
    /// The mesh shown, or null.
    const lightwave::Mesh* GetMesh() const { return mMesh; }

private:
    const lightwave::Mesh* mMesh;
};

} // namespace layer
