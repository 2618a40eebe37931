#include "Core/Animation/SceneColor.h"

namespace animation
{

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum SceneColor::Read(base::Stream& stream)
{
    for (Envelope& envelope : mEnvelopes)
    {
        if (envelope.Read(stream) != OB_OK)
            return OB_FAIL;
    }
    return OB_OK;
}

} // namespace animation
