#pragma once

#include "Core/Base/Result.h"
#include "Core/Layer/Layer.h"
#include "Game/Match3/Grid/CellCoord.h"

#include <memory>
#include <vector>

namespace render
{
class Image;
}

namespace match3
{
class Board;
}

/// The lightning strip along an executed path, drawn additively from the quadrants of the
/// picture "data/fx/lightning": an end piece on the first and last cells, two straight pieces on
/// a cell the path crosses, two corner layers on a cell where it turns (2n − 2 segments for n
/// cells). Each collection lights the segments of its cell, which flash up and fade out.
class PathExecutionLightning : public layer::Layer
{
public:
    /// One piece of the strip.
    struct Segment
    {
        float x = 0.0f;       ///< centre, board-layer space
        float y = 0.0f;       ///< centre, board-layer space
        float scaleX = 1.0f;  ///< scale across
        float scaleY = 1.0f;  ///< scale down
        float sourceX = 0.0f; ///< source rectangle in picture pixels
        float sourceY = 0.0f;
        float sourceWidth = 0.0f;
        float sourceHeight = 0.0f;
        float angle = 0.0f;  ///< radians
        float alpha = 0.0f;  ///< 0..1
        float delay = 0.0f;  ///< seconds before an activated segment lights up
        bool active = false; ///< lighting up
        bool fading = false; ///< fading out
    };

    /// No picture, no segment.
    PathExecutionLightning();
    /// Deletes the picture.
    ~PathExecutionLightning() override;

    /// Loads the picture and lays the segments along the count cells of board (at least two).
    /// A picture that cannot be loaded is returned as a failure and leaves no segment.
    OBResultEnum Build(const match3::Board* board, const match3::CellCoord* cells, unsigned count);
    /// Lights the segments of the next collected cell: one for the first or last cell, two for
    /// a middle cell (the second after delay seconds).
    void Trigger(bool first, bool last, float delay);
    /// Lights active segments up (after their delay) and fades lit ones out, each by 10 × dt.
    void Update(float dt);
    /// Draws every visible segment additively, white at its alpha; the context's state is put
    /// back.
    OBResultEnum DrawSelf(render::Graphics* graphics) override;

    /// The segments, in path order.
    const std::vector<Segment>& GetSegments() const { return mSegments; }

private:
    /// Appends a segment at centre turned by angle, showing the given source rectangle.
    void AddSegment(const math::Vector3& centre, float angle, float x, float y, float width, float height, float scale);

    std::unique_ptr<render::Image> mImage;
    std::vector<Segment> mSegments;
    std::size_t mActiveCount = 0;
};
