#include "Core/Render/DrawParam.h"
#include "Core/Math/Transform2D.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/DrawImageParam.h"
#include "Core/Render/DrawTransform2DParam.h"
#include "Core/Render/DrawTranslate2DParam.h"
#include "Core/Render/DrawUntransformedParam.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/VertexFormatRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

using render::DrawImageParam;

/// A kind of parameter of its own: it doubles x and moves y down by one; points go through the
/// default, which runs TransformVertices.
class DoublingParam final : public render::DrawParam
{
public:
    DoublingParam() : DrawParam(false) {}

    OBResultEnum TransformVertices(void* vertices, const render::VertexFormat& format, unsigned count) override
    {
        render::ForEachPosition(vertices, format, count,
                                [](float* p, unsigned)
                                {
                                    p[0] *= 2.0f;
                                    p[1] += 1.0f;
                                });
        return OB_OK;
    }
};

math::Transform2D Transform(const std::function<void(math::Transform2D&)>& build)
{
    math::Transform2D transform;
    build(transform);
    return transform;
}

TEST(DrawParamTest, PointsMoveAsTheXAndYOfTheVerticesDo)
{
    // Image draws place their corners as points; text and particles move vertices. Both must
    // land on the same floats.
    const DrawImageParam payload(nullptr, nullptr, 0, 0, 1, 1);
    using Make = std::function<std::unique_ptr<render::DrawParam>()>;
    const auto transformed = [&](const std::function<void(math::Transform2D&)>& build) -> Make
    {
        return [&payload, build]
        { return std::make_unique<render::DrawTransform2DParam<DrawImageParam>>(payload, Transform(build), false); };
    };
    struct Case
    {
        const char* name;
        Make make;
    };
    const Case cases[] = {
        {"as it is", [&] { return std::make_unique<render::DrawUntransformedParam<DrawImageParam>>(payload, false); }},
        {"translated",
         [&] { return std::make_unique<render::DrawTranslate2DParam<DrawImageParam>>(payload, 3.25f, -7.5f, false); }},
        {"rotated", transformed([](math::Transform2D& t) { t.Rotate(0.7f); })},
        {"scaled", transformed([](math::Transform2D& t) { t.Scale(-2.0f, 3.0f); })},
        {"scaled, rotated, translated", transformed(
                                            [](math::Transform2D& t)
                                            {
                                                t.Scale(1.5f, 2.5f);
                                                t.Rotate(-1.2f);
                                                t.Translate(100.0f, 50.0f);
                                            })},
        {"a translation skipped", transformed(
                                      [](math::Transform2D& t)
                                      {
                                          t.Scale(2, 2);
                                          t.Translate(0.0001f, 0);
                                      })},
        {"a translation applied", transformed(
                                      [](math::Transform2D& t)
                                      {
                                          t.Scale(2, 2);
                                          t.Translate(0.0003f, 0);
                                      })},
        {"a kind of its own", [] { return std::make_unique<DoublingParam>(); }},
    };
    const math::Vector2 start[3] = {{3.0f, 4.0f}, {-2.5f, 7.125f}, {0.1f, -0.3f}};
    const render::VertexFormat& format = *render::VertexFormatRegistry::Get(render::SVertex2D::kFormatId);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<render::DrawParam> param = c.make();
        math::Vector2 points[3] = {start[0], start[1], start[2]};
        std::vector<render::SVertex2D> vertices;
        for (const math::Vector2& p : start)
            vertices.push_back({p.x, p.y, 0.0f, 1.0f, 0, 0, 0.0f, 0.0f});
        ASSERT_EQ(param->TransformPoints(points, 3), OB_OK);
        ASSERT_EQ(param->TransformVertices(vertices.data(), format, 3), OB_OK);
        for (unsigned i = 0; i < 3; ++i)
        {
            EXPECT_EQ(points[i].x, vertices[i].x) << i;
            EXPECT_EQ(points[i].y, vertices[i].y) << i;
        }
    }
}

} // namespace
