#pragma once

#include "Core/Widget/Button.h"
#include "Core/Widget/ButtonMediator.h"
#include "Framework/GameControl.h"
#include "Game/Shell/Kit/ButtonPulse.h"

#include <string>

namespace file
{
class ImageContainer;
}

/// The game's standard button: a control layer built from two pictures of a layout, the normal
/// and the hover look, over a third (the "sh" element) drawn beneath both, and driven by its own
/// mediator. While the pointer is over it the hover look glows in; while it is held the button
/// shrinks a little about its centre. Entering it plays "button_over", a click "button_click".
/// Both looks stay visible; only their hit flags follow the look shown, so the hit test follows
/// what the player sees.
///
/// The control layer is the button widget's layer (not owned by the widget): the owner attaches
/// the button to its dialog, which puts the layer under the dialog's.
class BrannicButton : public gui::GameControl, public widget::Button, public widget::ButtonMediator
{
public:
    /// A button without pictures yet.
    BrannicButton();
    /// The button part first, then the control with its pictures.
    ~BrannicButton() override;

    /// Builds the button from folder (not owned): normal and hover are its two looks, shape the
    /// picture beneath them. The control is centred on the looks, so that it scales about their
    /// middle. The first failure is returned (logged); the button is then incomplete.
    OBResultEnum Init(file::ImageContainer* folder, const std::wstring& normal, const std::wstring& hover,
                      const std::wstring& shape);

    /// The hit flags follow the look: the normal look in state normal, the hover look when
    /// hovered or pressed; entering the hover look plays "button_over".
    OBResultEnum OnStateChanged(int state) override;
    /// Plays "button_click", then clicks (the click delegate, then the button listener).
    OBResultEnum Click() override;
    /// The glow and the press pulse step towards the look, and the looks and the scale follow.
    OBResultEnum OnUpdate(float dt) override;

    /// The normal look, or null before Init made it.
    layer::ImageLayer* GetNormalLook() const { return mLooks[0]; }
    /// The hover look, or null before Init made it.
    layer::ImageLayer* GetHoverLook() const { return mLooks[1]; }
    /// The glow and the press pulse.
    const ButtonPulse& GetPulse() const { return mPulse; }

    /// The class's type id.
    const widget::TypeId& GetTypeId() const override;
    /// The type id of the BrannicButton class.
    static widget::TypeId& ClassTypeId();

private:
    /// The looks' alphas and the scale from the glow and the press.
    void ShowPulse();

    layer::ImageLayer* mLooks[2] = {nullptr, nullptr};
    ButtonPulse mPulse;
};
