#pragma once

#include "Platform/Magic/Magic.h"

#include <cstddef>
#include <vector>

namespace magic
{

/// A picture of an emitter's particles as rendered lists: quads grouped into lists of one atlas
/// image and one blending, and the cursor through them that the list and quad calls move.
class RenderedLists
{
public:
    /// Empties the picture and starts a new set (records of the old one become stale).
    void Clear();
    /// Adds a quad; it joins the last list when that has the same atlas image and blending.
    void Add(int texture, bool additive, const MagicParticleQuad& quad);
    /// Fills record with list number index of the current set and makes it the list quads come
    /// from; count 0 when there is no such list.
    void Select(std::size_t index, MagicRenderedList& record);
    /// Whether the record belongs to the current set.
    bool IsCurrent(const MagicRenderedList& record) const { return record.set == mSet; }
    /// The next quad of the selected list; false when it has no further quad.
    bool NextQuad(MagicParticleQuad& quad);

private:
    struct List
    {
        int texture;
        bool additive;
        std::size_t first; // index of its first quad
        std::size_t count;
    };

    std::vector<MagicParticleQuad> mQuads;
    std::vector<List> mLists;
    unsigned mSet = 0;
    std::size_t mNext = 0; // the next quad to hand out
    std::size_t mEnd = 0;  // the end of the selected list's quads
};

} // namespace magic
