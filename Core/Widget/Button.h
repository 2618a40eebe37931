#pragma once

#include "Core/Base/Delegate.h"
#include "Core/Base/MaybeOwned.h"
#include "Core/Base/SharedPtr.h"
#include "Core/Widget/Widget.h"

namespace widget
{

class ButtonListener;
class ButtonMediator;

/// A widget clicked by a press on it and a release while the pointer is still over it. Its
/// mediator (ButtonMediator) turns the pointer into the button's look (normal, hover, pressed)
/// and the click. A press starts the mouse capture on the button.
class Button : public Widget
{
public:
    /// The looks of a button.
    enum State
    {
        STATE_NORMAL = 0,  ///< the pointer is elsewhere, or the button is disabled
        STATE_HOVER = 1,   ///< the pointer is over the button
        STATE_PRESSED = 2, ///< the button is held down
    };

    /// What a click calls: the button; a non-zero result is an error.
    using ClickDelegate = base::SharedPtr<base::Delegate1<Button*, OBResultEnum>>;

    /// A normal button without mediator, listener or click delegate; a press starts the capture.
    Button();
    /// Deletes the mediator when the button owns it.
    ~Button() override;

    /// Calls the click delegate (when set), then the button listener's OnClick (when set); the
    /// first error is returned.
    virtual OBResultEnum Click();

    /// Sets the listener told of clicks (not owned; null: none).
    void SetButtonListener(ButtonListener* listener) { mButtonListener = listener; }
    /// Sets the delegate a click calls (empty: none).
    void SetClickDelegate(const ClickDelegate& click) { mClick = click; }

    /// The current look (a State).
    int GetState() const { return mState; }
    /// The mediator that drives the button, or null.
    ButtonMediator* GetMediator() const { return mMediator.Get(); }

    /// The class's type id.
    const TypeId& GetTypeId() const override;
    /// The type id of the Button class.
    static TypeId& ClassTypeId();

private:
    friend class ButtonMediator;

    base::MaybeOwned<ButtonMediator> mMediator; ///< deleted with the button when owned
    ButtonListener* mButtonListener = nullptr;
    ClickDelegate mClick;
    int mState = STATE_NORMAL;
};

} // namespace widget
