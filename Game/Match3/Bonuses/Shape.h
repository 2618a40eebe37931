#pragma once

#include "Core/Layer/Layer.h"
#include "Core/Math/Vector3.h"

#include <array>

namespace layer
{
class ImageLayer;
}
namespace render
{
class Image;
}

/// One recognised figure: four squares of one picture standing under the four cells of the
/// path that form it. Once its fourth chip is collected it flies to its slot on the figure
/// panel, growing or shrinking to the panel's square size, and fades out there; then it is
/// finished and its owner hands it to the panel.
class Shape : public layer::Layer
{
public:
    /// Seconds the fade at the end of the flight takes.
    static constexpr float kFadeTime = 0.2f;
    /// Pixels per second of the flight.
    static constexpr float kFlightSpeed = 500.0f;
    /// The number of squares of a figure.
    static constexpr int kSquareCount = 4;

    /// No picture and no square.
    Shape() = default;
    /// Deletes the squares.
    ~Shape() override;
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    /// Takes the squares' picture (not owned; it must outlive the shape) and the figure type.
    void Init(render::Image* image, int type);
    /// Puts square index (0..3) centred on cellCentre, in the shape's coordinates.
    void AddSquare(int index, const math::Vector3& cellCentre);
    /// Starts the flight from the squares' centre to target, ending at finalScale.
    void FlyTo(const math::Vector3& target, float finalScale);
    /// Advances the flight, then the fade; the end of the fade finishes the shape.
    void Update(float dt);

    /// The figure type (1..4).
    int GetType() const { return mType; }
    /// The picture's width, pixels.
    float GetImageWidth() const { return mImageWidth; }
    /// The picture's height, pixels.
    float GetImageHeight() const { return mImageHeight; }
    /// The squares' picture.
    render::Image* GetImage() const { return mImage; }
    /// Square index, or null before AddSquare.
    layer::ImageLayer* GetSquare(int index) const;
    /// True from FlyTo until the fade ends.
    bool IsFlying() const { return mFlying; }
    /// True once the fade has ended.
    bool IsFinished() const { return mFinished; }

private:
    render::Image* mImage = nullptr;
    math::Vector3 mHalfSize;
    int mType = 0;
    std::array<layer::ImageLayer*, kSquareCount> mSquares{};
    float mImageWidth = 0.0f;
    float mImageHeight = 0.0f;
    bool mFlying = false;
    math::Vector3 mStart;
    math::Vector3 mTarget;
    float mFinalScale = 1.0f;
    float mSpeed = 0.0f;
    float mProgress = 0.0f;
    float mFade = 0.0f;
    bool mFinished = false;
};
