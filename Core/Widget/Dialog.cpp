#include "Core/Widget/Dialog.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Widget/DialogEffects.h"
#include "Core/Widget/DialogEffectsManager.h"
#include "Core/Widget/FrameManager.h"

namespace widget
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Dialog::Dialog() : WidgetMediator(this)
{
    SetListener(this, true);
    GetHitRectLayer()->SetHitTestListener(this);
}

Dialog::~Dialog()
{
    StopEffects();
}

// ---------------------------------------------------------------------------------------------
// Dialog operations

OBResultEnum Dialog::Build()
{
    return OB_OK;
}

OBResultEnum Dialog::OnShown()
{
    return OB_OK;
}

OBResultEnum Dialog::Close()
{
    FrameManager* manager = GetFrameManager();
    if (manager == nullptr)
    {
        OB_LOG(L"The dialog '%s' cannot close: no frame manager shows it\n", base::ToWide(mName, base::ENCODING_UTF8));
        return OB_FAIL;
    }
    return manager->RemoveFrame(this, mDeleteOnClose, true);
}

OBResultEnum Dialog::Hide(bool deleteOnClose)
{
    mDeleteOnClose = deleteOnClose;
    return mEffects != nullptr ? mEffects->Hide() : Close();
}

OBResultEnum Dialog::SetEffects(DialogEffects* effects)
{
    StopEffects();
    if (effects == nullptr)
        return OnShown();
    FrameManager* manager = GetFrameManager();
    if (manager == nullptr)
    {
        OB_LOG(L"The dialog '%s' cannot play effects: no frame manager shows it\n",
               base::ToWide(mName, base::ENCODING_UTF8));
        delete effects;
        return OB_FAIL;
    }
    mEffects = effects;
    effects->SetDialog(this);
    manager->AddChild(effects);
    return effects->Show();
}

// ---------------------------------------------------------------------------------------------
// Listener operations

OBResultEnum Dialog::OnShow()
{
    if (mName.empty())
        return SetEffects(nullptr);
    DialogEffects* effects = nullptr;
    if (OBResultEnum result = DialogEffectsManager::Instance()->GetEffects(this, effects); result != OB_OK)
        return result;
    return SetEffects(effects);
}

OBResultEnum Dialog::OnDetach()
{
    StopEffects();
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void Dialog::StopEffects()
{
    DialogEffects* effects = mEffects;
    mEffects = nullptr;
    if (effects != nullptr)
        effects->Stop();
}

void Dialog::ForgetEffects(const DialogEffects* effects)
{
    if (mEffects == effects)
        mEffects = nullptr;
}

} // namespace widget
