#pragma once

#include "Tests/Support/LayoutFixture.h"
#include "Tests/Support/RecordingRender.h"

namespace test
{

/// Controls built from the layout folder "data/gui/control" ("layers.xml" and its pictures,
/// picture.png each): "deco" at (130, 70), 8 × 8; "a" at (10, 10), 20 × 20; "b" at (40, 0),
/// 10 × 10; "ghost" at (5, 5), 4 × 4, without a picture. The layout factories make pictures
/// with a recording render.
class ControlLayoutFixture : public LayoutFixture
{
protected:
    /// The layout written, fresh services, the render handed to the factories.
    void SetUp() override;
    /// The render taken back from the factories.
    void TearDown() override;

    /// The layout's path.
    static constexpr const wchar_t* kLayout = L"data/gui/control";

    RecordingRender mRender;
};

} // namespace test
