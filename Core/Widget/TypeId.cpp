#include "Core/Widget/TypeId.h"

namespace widget
{

// ---------------------------------------------------------------------------------------------
// Construction

TypeId::TypeId(TypeId& parent) : mDepth(static_cast<std::uint8_t>(parent.mDepth + 1))
{
    ++parent.mChildCounter;
    const std::uint32_t ordinal = parent.mChildCounter;
    if (mDepth > 4)
        return; // no byte left for the ordinal: id 0
    mId = (ordinal << (8 * (mDepth - 1))) | parent.mId;
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool TypeId::IsKindOf(const TypeId& other) const
{
    if (mDepth < other.mDepth)
        return false;
    switch (other.mDepth)
    {
    case 0:
        return true;
    case 1:
        return (mId & 0xFFu) == (other.mId & 0xFFu);
    case 2:
        return (mId & 0xFFFFu) == (other.mId & 0xFFFFu);
    case 3:
        return (mId & 0xFFFFFFu) == (other.mId & 0xFFFFFFu);
    default:
        return mId == other.mId;
    }
}

} // namespace widget
