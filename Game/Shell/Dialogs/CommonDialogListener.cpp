#include "Game/Shell/Dialogs/CommonDialogListener.h"

OBResultEnum CommonDialogListener::OnMenu(CommonDialog* /*dialog*/)
{
    return OB_OK;
}

OBResultEnum CommonDialogListener::OnBack(CommonDialog* /*dialog*/)
{
    return OB_OK;
}

OBResultEnum CommonDialogListener::OnNext(CommonDialog* /*dialog*/)
{
    return OB_OK;
}
