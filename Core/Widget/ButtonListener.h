#pragma once

#include "Core/Base/Result.h"

namespace widget
{

class Button;

/// Told when a button is clicked.
class ButtonListener
{
public:
    ButtonListener() = default;
    /// Listeners are deleted by their owners.
    virtual ~ButtonListener() = default;
    ButtonListener(const ButtonListener&) = delete;
    ButtonListener& operator=(const ButtonListener&) = delete;

    /// button was clicked; OB_OK by default.
    virtual OBResultEnum OnClick(Button* button);
};

} // namespace widget
