#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"
#include "Core/Math/Color.h"
#include "Core/Render/DrawCustomParam.h"
#include "Core/Render/DrawImageParam.h"
#include "Core/Render/DrawParticlesParam.h"
#include "Core/Render/DrawTextParam.h"
#include "Core/Render/DrawUntransformedParam.h"
#include "Core/Render/RenderState.h"

#include <string>

namespace math
{
class Matrix4;
class Transform;
class Vector3;
} // namespace math

namespace render
{

class Font;
class Image;
class ParticleEmitter;
class Render;
class RenderTarget;
class Shader;
class ShaderTextured;

/// The drawing context of one frame or one render-target pass, through which layers, widgets
/// and the game draw: bound to the render and to one target (the back buffer or a render
/// target), it carries the state a draw needs (a RenderState block, the colour, the tint
/// amount, the image shader, an optional transform of every vertex, the current font).
///
/// Drawing is two-step: a builder (DrawImage, DrawText, FillRect, ...) returns a pending draw
/// parameter, which the caller may set up and move into a translated or transformed one; the
/// draw happens when the last pending parameter is destroyed. The state goes to the render only
/// when it changed, so a run of draws with one state merges into one device draw.
class Graphics : public base::NoCopy
{
public:
    /// Shader choices of SetShaderType.
    enum ShaderType
    {
        SHADER_CUSTOM = 0,        ///< the shader given to SetShader
        SHADER_TEXTURED_MULT = 1, ///< the render's textured-multiply shader
        SHADER_TEXTURED_TINT = 2, ///< the render's textured-tint shader
    };

    /// A context drawing into render's back buffer, through the render's viewport transform,
    /// with alpha blending, white, untinted, with the textured-multiply shader.
    explicit Graphics(Render* render);
    /// A context drawing into target, through the target's viewport and projection; when the
    /// render is not in a scene, the context begins one, which Flush ends.
    explicit Graphics(RenderTarget* target);
    /// Logs a scene this context began and never flushed.
    ~Graphics();

    /// Records a clear of the context's target (flags: ClearFlag).
    OBResultEnum Clear(unsigned flags, const math::Color& colour, float z, unsigned stencil);
    /// Ends the scene this context began, if it did, and replays the render's commands.
    OBResultEnum Flush();

    /// A pending draw of the whole image.
    DrawUntransformedParam<DrawImageParam> DrawImage(Image* image);
    /// A pending draw of the rectangle (x, y, w, h) of the image, in image pixels.
    DrawUntransformedParam<DrawImageParam> DrawImageRect(Image* image, float x, float y, float w, float h);
    /// A pending draw of text in the current font; text must outlive the parameter.
    DrawUntransformedParam<DrawTextParam> DrawText(const std::wstring& text);
    /// A temporary text would not outlive the parameter.
    DrawUntransformedParam<DrawTextParam> DrawText(const std::wstring&& text) = delete;
    /// A pending draw of the emitter's particles.
    DrawUntransformedParam<DrawParticlesParam> DrawParticles(ParticleEmitter* emitter);
    /// A pending line from a to b in the current colour; not pending when the frame's geometry
    /// cache has no room (outside a scene).
    DrawUntransformedParam<DrawCustomParam> DrawLine(const math::Vector3& a, const math::Vector3& b);
    /// A pending filled rectangle (x, y, w, h) in the current colour; not pending when the
    /// frame's caches have no room (outside a scene).
    DrawUntransformedParam<DrawCustomParam> FillRect(float x, float y, float w, float h);

    /// Sets the blend mode (a BlendMode) of the following draws.
    void SetBlendMode(int mode);
    /// Sets the colour of the following draws.
    void SetColor(const math::Color& colour);
    /// Selects a built-in image shader (SHADER_TEXTURED_MULT or SHADER_TEXTURED_TINT); the
    /// current type and any other value change nothing.
    void SetShaderType(int type);
    /// Selects shader as the image shader (SHADER_CUSTOM); null selects the textured-multiply
    /// shader, still as SHADER_CUSTOM.
    void SetShader(ShaderTextured* shader);
    /// Sets the current font (callers restore it after their draws).
    void SetFont(Font* font) { mFont = font; }
    /// Sets the weight of the colour against the texture for the tint shader (0 to 1).
    void SetTintAmount(float amount);
    /// Sets the transform applied to every vertex after the parameter's own (not owned; null:
    /// none).
    void SetTransform(const math::Transform* transform) { mTransform = transform; }

    /// The render drawn with; null for a context made without one.
    Render* GetRender() const { return mRender; }
    /// The render target; null for the back buffer.
    RenderTarget* GetRenderTarget() const { return mTarget; }
    /// The projection of the target: the render target's, or the render's for the back buffer.
    const math::Matrix4& GetProjection() const;
    /// The render's geometry shader.
    Shader* GetGeomShader() const { return mGeomShader; }
    /// The shader images are drawn with.
    ShaderTextured* GetImageShader() const { return mImageShader; }
    /// The current shader choice (a ShaderType).
    int GetShaderType() const { return mShaderType; }
    /// The blend mode of the following draws.
    int GetBlendMode() const { return mState.blendMode; }
    /// The current colour.
    const math::Color& GetColor() const { return mColor; }
    /// The current colour packed as 0xAARRGGBB (math::Color::ToARGB), packed when it is set.
    unsigned GetColorWord() const { return mColorWord; }
    /// The tint amount.
    float GetTintAmount() const { return mTintAmount; }
    /// The tint weights as the tint shader reads them from the specular colour: with t the tint
    /// amount × 255 (truncated, low byte), green t weights the colour and blue 255 − t the
    /// texture. Packed when the amount is set.
    unsigned GetTintWord() const { return mTintWord; }
    /// The current font; null when none.
    Font* GetFont() const { return mFont; }
    /// The transform of every vertex; null when none.
    const math::Transform* GetTransform() const { return mTransform; }
    /// True while this context holds a scene it began (until Flush).
    bool HasBegunScene() const { return mBeganScene; }

private:
    friend class GraphicsFriend;

    void TakeShaders();

    Render* mRender = nullptr;
    RenderTarget* mTarget = nullptr;
    Shader* mGeomShader = nullptr;
    ShaderTextured* mImageShader = nullptr;
    RenderState mState;
    bool mStateDirty = true;
    Font* mFont = nullptr;
    int mShaderType = SHADER_TEXTURED_MULT;
    math::Color mColor{1.0f, 1.0f, 1.0f, 1.0f};
    unsigned mColorWord = 0xFFFFFFFFu; ///< mColor packed
    float mTintAmount = 0.0f;
    unsigned mTintWord = 0x000000FFu; ///< mTintAmount packed (GetTintWord)
    const math::Transform* mTransform = nullptr;
    bool mBeganScene = false;
};

} // namespace render
