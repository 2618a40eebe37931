#pragma once

#include "Core/Base/Result.h"
#include "Core/Layer/Layer.h"
#include "Core/Math/Vector3.h"

#include <memory>
#include <vector>

namespace render
{
class Image;
}

/// The arrows along the dragged path: one arrow picture on every segment between consecutive
/// points (cell centres), turned along it. From three points on the arrows slide back and forth
/// along their segments, the slide fading in over 0.1 s.
class PathArrows : public layer::Layer
{
public:
    /// No picture and no room for points.
    PathArrows();
    /// Deletes the picture.
    ~PathArrows() override;

    /// Takes image (owned) and makes room for n + 1 points; the points are forgotten.
    void Init(std::unique_ptr<render::Image> image, unsigned n);
    /// Appends a point; refused (logged) when there is no room left.
    void AddPoint(const math::Vector3& point);
    /// Forgets the last point, if any.
    void RemoveLastPoint();
    /// Advances the slide: its time runs and its amplitude moves towards 1 (three points or
    /// more) or 0 (fewer, which also resets the time) by at most 10 × dt. Returns OB_OK.
    OBResultEnum Update(float dt);
    /// Draws an arrow centred on each segment, turned from the earlier point towards the later,
    /// with the layer's transform and alpha, alpha-blended; the context's state is put back.
    OBResultEnum DrawSelf(render::Graphics* graphics) override;

    /// The points in use.
    int GetPointCount() const { return mPointCount; }
    /// Point index.
    const math::Vector3& GetPoint(int index) const { return mPoints[static_cast<std::size_t>(index)]; }
    /// The number of points there is room for.
    std::size_t GetCapacity() const { return mPoints.size(); }
    /// The slide's amplitude, 0..1.
    float GetAmplitude() const { return mAmplitude; }
    /// The slide's time, seconds.
    float GetWobbleTime() const { return mWobbleTime; }
    /// Where the arrow of segment index (1..count − 1) is drawn and its angle.
    void GetArrowPlacement(int index, math::Vector3& position, float& angle) const;

private:
    std::unique_ptr<render::Image> mImage;
    std::vector<math::Vector3> mPoints;
    int mPointCount = 0;
    float mWobbleTime = 0.0f;
    float mAmplitude = 0.0f;
};
