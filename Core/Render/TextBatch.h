#pragma once

namespace render
{

/// A run of consecutive drawn glyphs on one font page: one vertex allocation and one draw.
struct TextBatch
{
    unsigned count = 0; ///< the glyphs of the run
    int page = 0;       ///< the page they lie on
};

} // namespace render
