#pragma once

#include "Core/Resource/ResourcePtr.h"
#include "Tests/Support/FontFixture.h"

namespace test
{

/// A font test with the font "fonts/plain" loaded: one glyph, "a" (8 × 10 texels, 1 right and 2
/// down of the pen, advance 10), size 20, base 16. mPlain holds a shared handle to it, for
/// text layers.
class PlainFontFixture : public FontFixture
{
protected:
    /// The font loaded and its handle taken.
    void SetUp() override;
    /// Lets go of the handle, then of the fonts and services.
    void TearDown() override;

    resource::ResourcePtr mPlain;
};

} // namespace test
