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

/// A two-state button of a group of choices (window or full screen): unselected it glows and
/// pulses like a game button and can be clicked; selected it shows its selected look, which
/// swallows presses, so it cannot be clicked. The owner switches it with SetSelected; the looks
/// follow at ButtonPressRate (the selected look is fully there after the first tenth of the
/// change, and the other two fade out under it). It plays no sound.
class BrannicSwitchButton : public gui::GameControl, public widget::Button, public widget::ButtonMediator
{
public:
    /// A switch without pictures, unselected.
    BrannicSwitchButton();
    /// The button part first, then the control with its pictures.
    ~BrannicSwitchButton() override;

    /// Builds the switch from folder (not owned): its unselected, hover and selected looks over
    /// the shape picture, centred on the looks. The first failure is returned (logged).
    OBResultEnum Build(file::ImageContainer* folder, const std::wstring& unselected, const std::wstring& hover,
                       const std::wstring& selected, const std::wstring& shape);
    /// Selects the switch (it stops taking presses) or unselects it (it takes them again at once).
    void SetSelected(bool selected);

    /// The hit flags follow the look: the unselected look in state normal, the hover look when
    /// hovered or pressed.
    OBResultEnum OnStateChanged(int state) override;
    /// The glow, the press and the selection step towards their targets; the looks follow.
    OBResultEnum OnUpdate(float dt) override;

    /// True when selected.
    bool IsSelected() const { return mSelected; }
    /// How far the selected look has taken over (0 to 1).
    float GetSelection() const { return mSelection; }
    /// The selected look, or null before Build made it.
    layer::ImageLayer* GetSelectedLook() const { return mLooks[kSelected]; }
    /// The unselected look, or null before Build made it.
    layer::ImageLayer* GetUnselectedLook() const { return mLooks[kUnselected]; }
    /// The hover look, or null before Build made it.
    layer::ImageLayer* GetHoverLook() const { return mLooks[kHover]; }

    /// The class's type id.
    const widget::TypeId& GetTypeId() const override;
    /// The type id of the BrannicSwitchButton class.
    static widget::TypeId& ClassTypeId();

private:
    static constexpr std::size_t kSelected = 0;
    static constexpr std::size_t kUnselected = 1;
    static constexpr std::size_t kHover = 2;

    layer::ImageLayer* mLooks[3] = {nullptr, nullptr, nullptr};
    bool mSelected = false;
    ButtonPulse mPulse;
    float mSelection = 0.0f;
};
