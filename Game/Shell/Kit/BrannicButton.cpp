#include "Game/Shell/Kit/BrannicButton.h"

#include "Core/Layer/ImageLayer.h"
#include "Game/Shell/Kit/KitSound.h"

// ---------------------------------------------------------------------------------------------
// Construction and destruction

BrannicButton::BrannicButton()
{
    SetItemTable(mLooks, 2);
}

BrannicButton::~BrannicButton() = default;

OBResultEnum BrannicButton::Init(file::ImageContainer* folder, const std::wstring& normal, const std::wstring& hover,
                                 const std::wstring& shape)
{
    Attach(this, false);
    SetLayer(this, false, false);
    GameControlHelper::Init(folder, this, static_cast<widget::WidgetHitTestListener*>(this), this, false);
    if (OBResultEnum result = AddItem(0, normal, nullptr); result != OB_OK)
        return result;
    if (OBResultEnum result = AddItem(1, hover, nullptr); result != OB_OK)
        return result;
    CenterPivot();
    if (OBResultEnum result = InsertImageLayer(shape, MODE_NOT_HIT, nullptr, nullptr); result != OB_OK)
        return result;
    ShowPulse();
    return OnStateChanged(widget::Button::STATE_NORMAL);
}

// ---------------------------------------------------------------------------------------------
// Look and click

OBResultEnum BrannicButton::OnStateChanged(int state)
{
    if (state == STATE_HOVER)
        PlayKitSound(L"button_over");
    ButtonPulse::FollowLook(state, mLooks[0], mLooks[1]);
    return OB_OK;
}

OBResultEnum BrannicButton::Click()
{
    PlayKitSound(L"button_click");
    return widget::Button::Click();
}

OBResultEnum BrannicButton::OnUpdate(float dt)
{
    mPulse.Step(GetState(), dt);
    ShowPulse();
    return OB_OK;
}

const widget::TypeId& BrannicButton::GetTypeId() const
{
    return ClassTypeId();
}

widget::TypeId& BrannicButton::ClassTypeId()
{
    static widget::TypeId sId(widget::Button::ClassTypeId());
    return sId;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void BrannicButton::ShowPulse()
{
    mPulse.Show(mLooks[0], mLooks[1], *this);
}
