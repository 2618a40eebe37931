#include "Core/Widget/DialogEffects.h"

#include "Core/Widget/Dialog.h"

namespace widget
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

DialogEffects::DialogEffects() : base::Task(true, false, true, false)
{
}

DialogEffects::~DialogEffects()
{
    if (mDialog != nullptr)
        mDialog->ForgetEffects(this);
}

// ---------------------------------------------------------------------------------------------
// Effects operations

OBResultEnum DialogEffects::SetDialog(Dialog* dialog)
{
    mDialog = dialog;
    return OB_OK;
}

OBResultEnum DialogEffects::Stop()
{
    Finish();
    mDialog = nullptr;
    return OB_OK;
}

} // namespace widget
