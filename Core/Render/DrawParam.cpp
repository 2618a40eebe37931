#include "Core/Render/DrawParam.h"

#include "Core/Base/LogSite.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Private helpers

void DrawParam::ReportFailure(OBResultEnum result)
{
    if (result != OB_OK)
        OB_LOG(L"A draw failed and does not appear\n");
}

} // namespace render
