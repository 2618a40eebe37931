#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/RenderState.h"

namespace math
{
class Vector2;
}

namespace render
{

class DrawParam;
class Graphics;
class IndexBufferImpl;
class Render;
class Shader;
class ShaderImpl;
class VertexBufferImpl;
class VertexFormat;

/// The part of everything that draws through a drawing context (the draw payloads, fonts,
/// particle emitters, meshes): the context it is bound to, with the operations that write the
/// context's state, hand it to the render and run the context's transform. Bound to no context,
/// it only measures: the state operations fail and the transform changes nothing.
class GraphicsFriend
{
public:
    /// Bound to graphics (or to none).
    explicit GraphicsFriend(Graphics* graphics = nullptr);

    /// Binds to graphics (or to none).
    void SetGraphics(Graphics* graphics);
    /// The bound context; null when bound to none.
    Graphics* GetGraphics() const { return mGraphics; }
    /// The bound context's render; null when bound to none.
    Render* GetRender() const { return mRender; }

protected:
    /// OB_OK when bound to a context with a render; else logs what drew without one.
    OBResultEnum CheckBound(const wchar_t* what) const;
    /// Gives shader the context's projection (Graphics::GetProjection).
    OBResultEnum SetShader(Shader* shader) const;
    /// The context's state takes program (marked changed only when it is another).
    void SetShaderImpl(ShaderImpl* program)
    {
        if (mState != nullptr)
            Take(mState->shader, program);
    }
    /// The context's state takes buffer (marked changed only when it is another).
    void SetVertexBuffer(VertexBufferImpl* buffer)
    {
        if (mState != nullptr)
            Take(mState->vertexBuffer, buffer);
    }
    /// The context's state takes buffer (marked changed only when it is another).
    void SetIndexBuffer(IndexBufferImpl* buffer)
    {
        if (mState != nullptr)
            Take(mState->indexBuffer, buffer);
    }
    /// Hands the context's state to the render, forced when it changed since the last commit
    /// (otherwise the render skips the block it took last).
    OBResultEnum CommitState();
    /// Runs the context's transform over the positions of count vertices of format. Without a
    /// transform nothing changes. A rotated or general transform goes through its matrix;
    /// otherwise the pre-translation, the scale and the post-translation apply from the
    /// parameters, translations of 0.0002 or less being skipped.
    OBResultEnum TransformVertices(void* vertices, const VertexFormat& format, unsigned count) const;
    /// Runs performing's own transform (when given), then the context's; the first failure is returned.
    OBResultEnum TransformVertices(DrawParam* performing, void* vertices, const VertexFormat& format,
                                   unsigned count) const;
    /// Runs performing's own transform (when given), then the context's, over count points with z
    /// 0: what TransformVertices does to the x and y of such positions, for payloads that place
    /// their corners before they write their vertices. The first failure is returned.
    OBResultEnum TransformPoints(DrawParam* performing, math::Vector2* points, unsigned count) const;
    /// Moves every position by half a pixel up and left, so that pixel edges fall between the
    /// device's pixel centres, and flattens z to 0.
    static void OffsetHalfPixel(void* vertices, const VertexFormat& format, unsigned count);
    /// OffsetHalfPixel for one position's x and y.
    static void OffsetHalfPixel(float& x, float& y)
    {
        x -= 0.5f;
        y -= 0.5f;
    }

private:
    /// Stores value in field and marks the context's state changed, when it is another value.
    template <typename T>
    void Take(T& field, T value) const
    {
        if (field == value)
            return;
        field = value;
        MarkStateDirty();
    }
    void MarkStateDirty() const;

    Graphics* mGraphics = nullptr;
    Render* mRender = nullptr;
    RenderState* mState = nullptr;
};

} // namespace render
