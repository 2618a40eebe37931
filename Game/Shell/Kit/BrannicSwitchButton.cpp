#include "Game/Shell/Kit/BrannicSwitchButton.h"

#include "Core/Layer/ImageLayer.h"
#include "Core/Math/StepTowards.h"
#include "Core/Widget/TrapHitTestListener.h"
#include "Game/Shell/Kit/ButtonRates.h"

// ---------------------------------------------------------------------------------------------
// Construction and destruction

BrannicSwitchButton::BrannicSwitchButton()
{
    SetItemTable(mLooks, 3);
}

BrannicSwitchButton::~BrannicSwitchButton() = default;

OBResultEnum BrannicSwitchButton::Build(file::ImageContainer* folder, const std::wstring& unselected,
                                        const std::wstring& hover, const std::wstring& selected,
                                        const std::wstring& shape)
{
    Attach(this, false);
    SetLayer(this, false, false);
    GameControlHelper::Init(folder, this, static_cast<widget::WidgetHitTestListener*>(this), nullptr, false);
    if (OBResultEnum result = AddItem(kSelected, selected, nullptr); result != OB_OK)
        return result;
    mLooks[kSelected]->SetHitTestListener(GetTrapListener());
    if (OBResultEnum result = AddItem(kUnselected, unselected, nullptr); result != OB_OK)
        return result;
    if (OBResultEnum result = AddItem(kHover, hover, nullptr); result != OB_OK)
        return result;
    CenterPivot();
    if (OBResultEnum result = InsertImageLayer(shape, MODE_NOT_HIT, nullptr, nullptr); result != OB_OK)
        return result;
    if (OBResultEnum result = OnStateChanged(STATE_NORMAL); result != OB_OK)
        return result;
    return OnUpdate(0.0f);
}

void BrannicSwitchButton::SetSelected(bool selected)
{
    mSelected = selected;
    layer::HitTestListener* listener = selected ? nullptr : static_cast<widget::WidgetHitTestListener*>(this);
    for (std::size_t look : {kUnselected, kHover})
    {
        if (mLooks[look] != nullptr)
            mLooks[look]->SetHitTestListener(listener);
    }
}

// ---------------------------------------------------------------------------------------------
// Look

OBResultEnum BrannicSwitchButton::OnStateChanged(int state)
{
    ButtonPulse::FollowLook(state, mLooks[kUnselected], mLooks[kHover]);
    return OB_OK;
}

OBResultEnum BrannicSwitchButton::OnUpdate(float dt)
{
    mPulse.Step(GetState(), dt);
    math::StepTowards(mSelection, ButtonPressRate * dt, mSelected ? 1.0f : 0.0f);
    const float unselectedShare = 1.0f - mSelection;
    if (mLooks[kHover] != nullptr)
        mLooks[kHover]->SetAlpha(mPulse.GetGlow() * unselectedShare);
    if (mLooks[kUnselected] != nullptr)
        mLooks[kUnselected]->SetAlpha(unselectedShare * mPulse.NormalAlpha());
    if (mLooks[kSelected] != nullptr)
        mLooks[kSelected]->SetAlpha(mSelection < 0.1f ? 10.0f * mSelection : 1.0f);
    mPulse.ApplyScale(*this);
    return OB_OK;
}

const widget::TypeId& BrannicSwitchButton::GetTypeId() const
{
    return ClassTypeId();
}

widget::TypeId& BrannicSwitchButton::ClassTypeId()
{
    static widget::TypeId sId(widget::Button::ClassTypeId());
    return sId;
}
