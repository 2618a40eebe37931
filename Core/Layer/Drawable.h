#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"
#include "Core/Math/BoundingBox.h"
#include "Core/Math/Color.h"
#include "Core/Math/Transform.h"
#include "Core/Math/Vector3.h"

namespace render
{
class Graphics;
}

namespace layer
{

/// What every layer draws with: its placement (position, rotation, scale), opacity and colour,
/// blending choice, the transform built from the placement, and three bounding boxes (its own
/// content, its subtree, and the subtree in the parent's space).
///
/// Placement setters store a value only when it changed and then mark the layer: its transform
/// is rebuilt from then on at every update, and its parent-space box at the next bounds update.
class Drawable : public base::NoCopy
{
public:
    /// Angles up to this magnitude (radians) count as no rotation.
    static constexpr float kAngleTolerance = 0.0002f;

    /// Identity placement, alpha 1, white, visible and hit-testable, no content, empty boxes.
    Drawable() = default;
    /// Nothing to release here.
    virtual ~Drawable() = default;

    /// Draws the layer's own content (not its children) through graphics.
    virtual OBResultEnum DrawSelf(render::Graphics* graphics) = 0;
    /// Recomputes the content box in local space; kinds with content override it.
    virtual void CalcContentBounds() {}

    /// Sets the x position.
    void SetX(float x);
    /// Sets the y position.
    void SetY(float y);
    /// Sets the x position from an integer.
    void SetXInt(int x) { SetX(static_cast<float>(x)); }
    /// Sets the y position from an integer.
    void SetYInt(int y) { SetY(static_cast<float>(y)); }
    /// Sets the position; a change within the vector's tolerance is no change.
    void SetPosition(const math::Vector3& position);
    /// Sets the 2D angle (rotation about z, radians).
    void SetRotation(float angle);
    /// Sets the x scale.
    void SetScaleX(float factor);
    /// Sets the three scale factors.
    void SetScale(const math::Vector3& scale);
    /// Sets the three Euler angles (radians; z is the 2D angle).
    void SetRotationAngles(const math::Vector3& angles);

    /// The position.
    const math::Vector3& GetPosition() const { return mPosition; }
    /// The Euler angles (radians; z is the 2D angle).
    const math::Vector3& GetRotation() const { return mRotation; }
    /// The scale factors.
    const math::Vector3& GetScale() const { return mScale; }

    /// Sets the layer's own opacity factor.
    void SetAlpha(float alpha) { mAlpha = alpha; }
    /// The layer's own opacity factor.
    float GetAlpha() const { return mAlpha; }
    /// Shows or hides the layer with its subtree (drawing and hit test).
    void SetVisible(bool visible) { mVisible = visible; }
    /// True when the layer and its subtree draw.
    bool IsVisible() const { return mVisible; }
    /// Lets the hit test consider the layer and its subtree, or not.
    void SetHitTestable(bool hitTestable) { mHitTestable = hitTestable; }
    /// True when the hit test considers the layer and its subtree.
    bool IsHitTestable() const { return mHitTestable; }
    /// Draws with the tint shader (and the tint amount) instead of the multiply shader.
    void SetTinted(bool tinted) { mTinted = tinted; }
    /// True when drawn with the tint shader.
    bool IsTinted() const { return mTinted; }
    /// Sets the colour; r, g and b multiply the content, the fourth value is not used for drawing.
    void SetColor(const math::Color& colour) { mColor = colour; }
    /// The colour.
    const math::Color& GetColor() const { return mColor; }
    /// Sets the tint amount handed to the context while a tinted layer draws.
    void SetTintAmount(float amount) { mTintAmount = amount; }
    /// The tint amount.
    float GetTintAmount() const { return mTintAmount; }
    /// Blends additively instead of by alpha.
    void SetAdditive(bool additive) { mAdditive = additive; }
    /// True when blending additively.
    bool IsAdditive() const { return mAdditive; }

    /// True once the layer was placed or its transform was built: its transform is rebuilt at
    /// every update from then on.
    bool IsTransformActive() const { return mTransformActive; }
    /// The full transform from local space to the root's space, as of the last update.
    const math::Transform& GetTransform() const { return mTransform; }
    /// True when the layer has content of its own (only such layers are hit themselves).
    bool HasContent() const { return mHasContent; }
    /// Asks the next bounds update to recompute the content box.
    void InvalidateContent() { mContentValid = false; }
    /// The content box, local space.
    const math::BoundingBox& GetContentBox() const { return mContentBox; }
    /// The subtree box (content and children), local space.
    const math::BoundingBox& GetSubtreeBox() const { return mSubtreeBox; }
    /// The subtree box in the parent's space.
    const math::BoundingBox& GetParentBox() const { return mParentBox; }

    /// True when the layer is not rotated about x or y (beyond kAngleTolerance).
    bool Is2D() const;

protected:
    /// Rebuilds the transform: scale, rotation and position, then parent; marks it active.
    void BuildTransform(const math::Transform& parent);
    /// Maps the subtree box through the layer's scale, rotation and position into the parent box.
    void UpdateParentBox();
    /// Declares whether the layer has content of its own.
    void SetHasContent(bool hasContent) { mHasContent = hasContent; }
    /// True when the content box is up to date.
    bool IsContentValid() const { return mContentValid; }
    /// Records that the content box is up to date.
    void ValidateContent() { mContentValid = true; }
    /// The content box, for kinds to compute.
    math::BoundingBox& ContentBox() { return mContentBox; }
    /// The subtree box, for the bounds update.
    math::BoundingBox& SubtreeBox() { return mSubtreeBox; }
    /// True when the parent-space box is up to date.
    bool IsBoundsValid() const { return mBoundsValid; }
    /// Records that the parent-space box is up to date.
    void ValidateBounds() { mBoundsValid = true; }

private:
    /// Records a placement change: the transform is rebuilt from now on, the bounds remapped.
    void MarkMoved();

    math::Vector3 mPosition;
    math::Vector3 mRotation;
    math::Vector3 mScale{1.0f, 1.0f, 1.0f};
    float mAlpha = 1.0f;
    bool mVisible = true;
    bool mHitTestable = true;
    bool mTransformActive = false;
    bool mTinted = false;
    math::Color mColor{1.0f, 1.0f, 1.0f, 1.0f};
    float mTintAmount = 0.0f;
    bool mAdditive = false;
    math::Transform mTransform;
    bool mHasContent = false;
    bool mContentValid = true;
    math::BoundingBox mContentBox;
    math::BoundingBox mSubtreeBox;
    bool mBoundsValid = true;
    math::BoundingBox mParentBox;
};

/// Sets drawable's x position (as Drawable::SetX).
void SetLayerX(Drawable& drawable, float x);
/// Sets drawable's y position from an unsigned integer (as Drawable::SetY).
void SetLayerY(Drawable& drawable, unsigned y);

} // namespace layer
