#pragma once

#include "Core/Base/Result.h"

class CommonDialog;

/// Told which button of a common dialog was clicked; each answer does nothing by default.
class CommonDialogListener
{
public:
    /// Nothing to release.
    virtual ~CommonDialogListener() = default;
    /// The menu button was clicked.
    virtual OBResultEnum OnMenu(CommonDialog* dialog);
    /// The back button was clicked.
    virtual OBResultEnum OnBack(CommonDialog* dialog);
    /// The next button was clicked.
    virtual OBResultEnum OnNext(CommonDialog* dialog);
};
