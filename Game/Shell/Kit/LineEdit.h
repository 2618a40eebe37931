#pragma once

#include "Core/Widget/Widget.h"
#include "Core/Widget/WidgetListener.h"

#include <memory>
#include <string>

namespace base
{
class ImageInfo;
}

namespace layer
{
class TextLayer;
}

class LineEditListener;

/// A one-line text input of at most 10 typed characters, shown with a "_" cursor, centred on its
/// text area: a new player's name. Only letter and digit keys type (the character the keyboard
/// layout makes of them, so shifted and national letters arrive as typed, and a held key
/// repeats); Backspace erases the last character. The listener hears of every change at the
/// next update.
///
/// The owner routes keys and updates to it by making its WidgetListener the listener of the
/// frame that has the keyboard focus (and restoring the frame's own afterwards); the widget
/// sets itself as nobody's listener.
class LineEdit : public widget::Widget, public widget::WidgetListener
{
public:
    /// The most characters typing makes.
    static constexpr std::size_t kMaxLength = 10;

    /// A line edit in box (its layer, owned, may be null) laid out by boxElement, showing its
    /// text in textLayer (owned) centred on textElement relative to the box; attached under
    /// parent when given. Without a box it gets a plain layer of its own.
    LineEdit(widget::Widget* parent, LineEditListener* listener, layer::Layer* box,
             std::unique_ptr<base::ImageInfo> boxElement, layer::TextLayer* textLayer,
             std::unique_ptr<base::ImageInfo> textElement);
    /// Takes the text layer and the box out of the layer tree and deletes them.
    ~LineEdit() override;

    /// Sets the text (any length); the text layer shows it at the next update.
    void SetText(const std::wstring& text);
    /// The text.
    const std::wstring& GetText() const { return mText; }
    /// Hides the box and the text and ignores the mouse (hidden), or shows them again.
    OBResultEnum SetHidden(bool hidden);

    /// Backspace erases the last character; a letter or digit key lets the next characters in.
    OBResultEnum OnKeyDown(int key) override;
    /// Appends character after a letter or digit key while the text is shorter than 10.
    OBResultEnum OnChar(char16_t character) override;
    /// After a change: tells the listener and shows the text with its cursor.
    OBResultEnum OnUpdate(float dt) override;

    /// The layer showing the text.
    layer::TextLayer* GetTextLayer() const { return mTextLayer.get(); }

private:
    std::wstring mText;
    bool mChanged = false;
    bool mArmed = false;
    std::unique_ptr<layer::Layer> mBox;
    std::unique_ptr<base::ImageInfo> mBoxElement;
    std::unique_ptr<layer::TextLayer> mTextLayer;
    std::unique_ptr<base::ImageInfo> mTextElement;
    LineEditListener* mListener;
};
