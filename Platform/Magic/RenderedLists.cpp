#include "Platform/Magic/RenderedLists.h"

namespace magic
{

// ---------------------------------------------------------------------------------------------
// Public operations

void RenderedLists::Clear()
{
    mQuads.clear();
    mLists.clear();
    ++mSet;
    mNext = 0;
    mEnd = 0;
}

void RenderedLists::Add(int texture, bool additive, const MagicParticleQuad& quad)
{
    if (mLists.empty() || mLists.back().texture != texture || mLists.back().additive != additive)
        mLists.push_back(List{texture, additive, mQuads.size(), 0});
    mQuads.push_back(quad);
    ++mLists.back().count;
}

void RenderedLists::Select(std::size_t index, MagicRenderedList& record)
{
    record.set = mSet;
    record.list = static_cast<int>(index);
    if (index >= mLists.size())
    {
        record.count = 0;
        mNext = mEnd = 0;
        return;
    }
    const List& list = mLists[index];
    record.count = static_cast<int>(list.count);
    record.texture = list.texture;
    record.additive = list.additive ? 1 : 0;
    mNext = list.first;
    mEnd = list.first + list.count;
}

bool RenderedLists::NextQuad(MagicParticleQuad& quad)
{
    if (mNext >= mEnd)
        return false;
    quad = mQuads[mNext++];
    return true;
}

} // namespace magic
