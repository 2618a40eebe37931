#include "Game/Shell/Kit/LineEdit.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Align.h"
#include "Game/Shell/Kit/LineEditListener.h"

namespace
{

constexpr int kBackspace = 8;

/// True for the engine's digit keys (48 to 57) and letter keys (97 to 122).
bool TypesACharacter(int key)
{
    return (key >= '0' && key <= '9') || (key >= 'a' && key <= 'z');
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

LineEdit::LineEdit(widget::Widget* parent, LineEditListener* listener, layer::Layer* box,
                   std::unique_ptr<base::ImageInfo> boxElement, layer::TextLayer* textLayer,
                   std::unique_ptr<base::ImageInfo> textElement)
    : mBox(box), mBoxElement(std::move(boxElement)), mTextLayer(textLayer), mTextElement(std::move(textElement)),
      mListener(listener)
{
    if (mTextLayer != nullptr)
    {
        if (mTextElement != nullptr)
        {
            const base::Rect& text = mTextElement->rect;
            const base::Rect origin = mBoxElement != nullptr ? mBoxElement->rect : base::Rect();
            mTextLayer->SetXInt(text.x + text.w / 2 - origin.x);
            mTextLayer->SetYInt(text.y + text.h / 2 - origin.y);
        }
        render::TextLayout layout = mTextLayer->GetLayout();
        layout.lineAlign = 2; // centred lines
        mTextLayer->SetLayout(layout);
        mTextLayer->SetAlign(render::ALIGN_HCENTER, render::ALIGN_VCENTER);
    }
    if (mBox != nullptr && mBoxElement != nullptr)
        SetLayer(mBox.get(), false, false);
    else
        CreateLayer();
    if (mTextLayer != nullptr)
        GetLayer()->AddChild(mTextLayer.get());
    if (parent != nullptr)
        parent->AttachChild(this);
}

LineEdit::~LineEdit() = default;

// ---------------------------------------------------------------------------------------------
// Text

void LineEdit::SetText(const std::wstring& text)
{
    mText = text;
    mChanged = true;
}

OBResultEnum LineEdit::SetHidden(bool hidden)
{
    const OBResultEnum result = SetDisabled(hidden);
    if (mBox != nullptr)
        mBox->SetVisible(!hidden);
    if (mTextLayer != nullptr)
        mTextLayer->SetVisible(!hidden);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Keys and update

OBResultEnum LineEdit::OnKeyDown(int key)
{
    mArmed = false;
    if (key == kBackspace)
    {
        if (!mText.empty())
        {
            mText.pop_back();
            mChanged = true;
        }
    }
    else if (TypesACharacter(key))
    {
        mArmed = true;
    }
    return OB_OK;
}

OBResultEnum LineEdit::OnChar(char16_t character)
{
    if (!mArmed || mText.size() >= kMaxLength)
        return OB_OK;
    mText.push_back(static_cast<wchar_t>(character));
    mChanged = true;
    return OB_OK;
}

OBResultEnum LineEdit::OnUpdate(float /*dt*/)
{
    if (!mChanged)
        return OB_OK;
    if (mListener != nullptr)
        mListener->OnTextChanged(mText);
    if (mTextLayer != nullptr)
        mTextLayer->SetText(mText + L"_");
    mChanged = false;
    return OB_OK;
}
