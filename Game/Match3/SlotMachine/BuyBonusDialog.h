#pragma once

#include "Core/Widget/ButtonListener.h"
#include "Core/Widget/Dialog.h"

#include <memory>
#include <string>

namespace base
{
class Rect;
}

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
class TextLayer;
} // namespace layer

class BrannicButton;
class SlotBuyUnit;

/// The offer of the fifth slot, from the interface layout "data/gui/interface": a plate, a buy
/// button showing "Only", the price and a crystal, the offer's text and a tip that says whether
/// the player's crystals are enough. The buy button buys the slot when they are, and does
/// nothing when they are not. The dialog has no name (no show or hide effects); it is shown
/// above the game screen and closes when the player clicks anywhere but on it.
class BuyBonusDialog : public widget::Dialog, public widget::ButtonListener
{
public:
    /// The offer of unit's slot (not owned) at price crystals; built by Init.
    BuyBonusDialog(SlotBuyUnit& unit, unsigned price);
    /// Its layers and its button go with it; a dialog still shown leaves the frame manager.
    ~BuyBonusDialog() override;

    /// Opens the layout and builds the plate, the button with its crystal, "Only" and the price,
    /// the offer's text and the tip. The failure of the layout or of the button is returned; a
    /// missing picture or text place is logged and left out.
    OBResultEnum Init();
    /// Writes the tip the player's crystals call for: "SlotNoGems" below the price, else
    /// "SlotWithGems".
    void ChooseTip();

    /// The buy button buys the slot when the player has the price, and does nothing otherwise.
    OBResultEnum OnClick(widget::Button* button) override;
    /// A click elsewhere: the dialog leaves the frame manager (it is not deleted).
    OBResultEnum OnDeactivate() override;

    /// The buy button, or null before Init made it.
    BrannicButton* GetBuyButton() const { return mButton.get(); }
    /// The tip's text layer, or null before Init made it.
    const layer::TextLayer* GetTip() const { return mTip.get(); }

private:
    /// Makes the buy button with its crystal, "Only" and the price.
    OBResultEnum AddBuyButton();
    /// A text of the default font, scaled to three quarters and centred on element name, placed
    /// on the buy button whose normal look lies at button; added to the button.
    void AddButtonText(const std::wstring& name, const std::wstring& text, const base::Rect& button);
    /// A text of the default font centred on element name and wrapped to its width, in the
    /// dialog's layer; null (logged) without the element.
    layer::TextLayer* AddWrappedText(const std::wstring& name, const std::wstring& text);

    SlotBuyUnit& mUnit;
    unsigned mPrice;
    std::unique_ptr<file::ImageContainer> mLayout;
    std::unique_ptr<layer::ImageLayer> mBackground;
    std::unique_ptr<BrannicButton> mButton;
    std::unique_ptr<layer::TextLayer> mOffer;
    std::unique_ptr<layer::TextLayer> mTip;
};
