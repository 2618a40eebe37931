#pragma once

#include "Core/Resource/ResourcePtr.h"
#include "Core/Widget/Dialog.h"
#include "Framework/GameControlHelper.h"

#include <memory>
#include <string>

class BrannicButton;
class BrannicSlider;

namespace widget
{
class ButtonListener;
class Slider;
class SliderListener;
} // namespace widget

/// The base of every modal dialog the dialog navigator opens. A subclass opens its layout folder
/// (a folder under "data/gui/") through the helper in Build and builds its layers and widgets
/// there. The dialog ignores the mouse from its construction until its show effect has ended and
/// again from the moment it ends, so that a double click ends it once. Ending and closing are
/// reported to the navigator; a subclass that acts on the player's choice records it before it
/// ends and acts in OnClosed, once the hide effect is over and the dialog has left the frame
/// manager.
///
/// Life: made by a navigator factory (input blocked) -> Build -> shown modally -> show effect ->
/// OnShown (input open) -> a button stores the choice and calls EndDialog(true) (input blocked,
/// the navigator's count drops) -> hide effect -> OnClosed (removed and deleted later; a dialog
/// waiting for this one is shown; the subclass acts). Its child widgets are deleted with it.
class BrannicDialog : public widget::Dialog, public gui::GameControlHelper
{
public:
    /// A dialog that ignores the mouse until it has been shown.
    BrannicDialog();
    /// Removes and deletes the child widgets.
    ~BrannicDialog() override;

    /// The show effect ended: the mouse reaches the dialog, and a button already under the
    /// pointer lights up at once.
    OBResultEnum OnShown() override;
    /// Ends the dialog: input blocked, the navigator told, the hide effect started (or the
    /// dialog closed at once without one); deleted once closed when deleteOnClose. A dialog
    /// that is ending already changes nothing (logged).
    OBResultEnum EndDialog(bool deleteOnClose);
    /// The dialog's hide: EndDialog.
    OBResultEnum Hide(bool deleteOnClose) override;
    /// The dialog's close (the hide effect ended): OnClosed.
    OBResultEnum Close() override;
    /// Removes the dialog from the frame manager (deferred), then tells the navigator, which may
    /// show the dialog waiting for this one. Subclasses acting on the player's choice call this
    /// first and act afterwards.
    virtual OBResultEnum OnClosed();

    /// Places text centred on the layout element name, in font, never hit. OB_FAIL (logged,
    /// nothing added) when the layout has no such element.
    OBResultEnum AddCenteredText(const std::wstring& name, const std::wstring& text, const resource::ResourcePtr& font);
    /// Places text from the top-left corner of the layout element name, wrapped to its width,
    /// its lines aligned by alignment (0 left, 1 right, 2 centre), in font, never hit. OB_FAIL
    /// (logged, nothing added) when the layout has no such element.
    OBResultEnum AddText(const std::wstring& name, const std::wstring& text, const resource::ResourcePtr& font,
                         int alignment);
    /// AddCenteredText with the text of key in the language table's section "GUI".
    OBResultEnum SetCenteredGuiText(const std::wstring& name, const std::wstring& key,
                                    const resource::ResourcePtr& font);
    /// AddText with the text of key in the language table's section "GUI".
    OBResultEnum SetGuiText(const std::wstring& name, const std::wstring& key, const resource::ResourcePtr& font,
                            int alignment);

    /// True from EndDialog on.
    bool IsEnding() const { return mEnding; }

protected:
    /// Makes a game button of the layout's elements normal, hover and shape, told of clicks
    /// through listener, attached as a child widget; out gets it. Init's failure is returned.
    OBResultEnum AddButton(const std::wstring& normal, const std::wstring& hover, const std::wstring& shape,
                           widget::ButtonListener* listener, BrannicButton*& out);
    /// As AddButton, with button (taken over) made by the caller: a game button of a kind of
    /// its own.
    OBResultEnum AdoptButton(std::unique_ptr<BrannicButton> button, const std::wstring& normal,
                             const std::wstring& hover, const std::wstring& shape, widget::ButtonListener* listener,
                             BrannicButton*& out);
    /// AddButton of the elements prefix + "/in", "/ac" and "/sh", labelled in its middle with the
    /// "GUI" text labelKey in the game font of labelSize pixels, never hit. The first failure is
    /// returned (logged); out gets the button whenever it was attached.
    OBResultEnum AddLabelledButton(const std::wstring& prefix, const std::wstring& labelKey, int labelSize,
                                   widget::ButtonListener* listener, BrannicButton*& out);
    /// Makes a game slider of the layout's elements prefix + "bar", prefix + "begunok" (the
    /// knob) and prefix + "frame" over prefix + "back" (which swallows presses), told of its
    /// values through listener, attached as a child widget and set to value without telling the
    /// listener; out gets it. The failure of a missing picture is returned (logged); the slider
    /// is attached all the same, incomplete.
    OBResultEnum AddSlider(const std::wstring& prefix, float value, widget::SliderListener* listener,
                           BrannicSlider*& out);
    /// Sets the effects volume to value when slider is sound, the music volume when it is music;
    /// true when it was one of them.
    static bool SetVolumeOf(const widget::Slider* slider, const widget::Slider* sound, const widget::Slider* music,
                            float value);

private:
    /// The text layer of text in font under the dialog's layer, never hit; null (logged) when
    /// the layout has no element name. element gets the element's rectangle.
    layer::TextLayer* MakeText(const std::wstring& name, const std::wstring& text, const resource::ResourcePtr& font,
                               base::Rect& element);

    bool mEnding = false;
};
