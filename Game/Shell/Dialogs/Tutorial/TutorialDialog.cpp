#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Align.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Shell/Dialogs/DialogNames.h"
#include "Game/Shell/Dialogs/Tutorial/BonusPage.h"
#include "Game/Shell/Dialogs/Tutorial/FirstPage.h"
#include "Game/Shell/Dialogs/Tutorial/SecondPage.h"
#include "Game/Shell/Dialogs/Tutorial/SinglePage.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Game/Shell/Kit/ShellFont.h"

namespace
{

constexpr const wchar_t* kLayout = L"data/gui/tutorial";
constexpr int kTitleFont = 42;
constexpr int kTextFont = 32;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

TutorialDialog::TutorialDialog() : TutorialDialog(kBonusType)
{
}

TutorialDialog::TutorialDialog(int type) : mType(type)
{
    SetName(DialogNames::kTutorial);
}

TutorialDialog::~TutorialDialog()
{
    mPages.clear();
    RemoveAllChildren(true, true); // the buttons
    mDescription.Reset();
    mStepText.Reset();
    mTitleText.Reset();
    mPicture.Reset();
    mBackground.Reset();
    mPlate.Reset();
}

// ---------------------------------------------------------------------------------------------
// Building

OBResultEnum TutorialDialog::Build()
{
    mFolder = file::FileManager::Instance()->OpenImageContainer(kLayout);
    if (mFolder == nullptr)
    {
        OB_LOG(L"The tutorial %d cannot open its layout '%s'\n", mType, std::wstring(kLayout));
        return OB_FAIL;
    }
    gui::LayoutLayer<layer::ImageLayer> plate = gui::CreateImageLayer(mFolder.get(), L"title", GetLayer());
    mPlate.Reset(plate.layer);
    if (plate.info == nullptr)
    {
        OB_LOG(L"The tutorial %d has no plate 'title' in its layout\n", mType);
        return OB_FAIL;
    }
    mPlateRect = plate.info->rect;
    mBackground.Reset(MakePicture(L"tutor/levels_back"));
    mTitleText.Reset(MakeText(L"tutor/tutor_title", kTitleFont, false, gui::GetGuiText(L"TutorialTitle")));
    mStepText.Reset(MakeText(L"tutor/step_1_10", kTextFont, false, std::wstring()));
    mDescription.Reset(MakeText(L"tutor/tutor_txt", kTextFont, true, std::wstring()));
    if (OBResultEnum result = BuildButtons(); result != OB_OK)
        return result;
    return BuildPages();
}

layer::ImageLayer* TutorialDialog::MakePicture(const std::wstring& name)
{
    gui::LayoutLayer<layer::ImageLayer> made = gui::CreateImageLayer(mFolder.get(), name, mPlate.Get());
    if (made.info == nullptr)
    {
        LayerHolder<layer::ImageLayer> dropped(made.layer);
        OB_LOG(L"The tutorial %d has no picture '%s' in its layout\n", mType, name);
        return nullptr;
    }
    made.layer->SetPosition({static_cast<float>(made.info->rect.x - mPlateRect.x),
                             static_cast<float>(made.info->rect.y - mPlateRect.y), 0.0f});
    return made.layer;
}

layer::TextLayer* TutorialDialog::MakeText(const std::wstring& name, int size, bool wrap, const std::wstring& text)
{
    const base::ImageInfo* element = mFolder->GetImageInfo(name);
    if (element == nullptr)
    {
        OB_LOG(L"The tutorial %d has no text area '%s' in its layout\n", mType, name);
        return nullptr;
    }
    const base::Rect& rect = element->rect;
    auto made = std::make_unique<layer::TextLayer>(GetShellFont(size), text);
    made->SetAlign(render::ALIGN_HCENTER, render::ALIGN_VCENTER);
    render::TextLayout layout = made->GetLayout();
    layout.lineAlign = 2; // centred lines
    if (wrap)
        layout.maxWidth = static_cast<float>(rect.w);
    made->SetLayout(layout);
    made->SetHitTestable(false);
    made->SetPosition({static_cast<float>(rect.x + rect.w / 2 - mPlateRect.x),
                       static_cast<float>(rect.y + rect.h / 2 - mPlateRect.y), 0.0f});
    mPlate->AddChild(made.get());
    return made.release();
}

OBResultEnum TutorialDialog::BuildButtons()
{
    if (OBResultEnum result = AddButton(L"buttons/back", mBack); result != OB_OK)
        return result;
    return AddButton(L"buttons/next", mNext);
}

OBResultEnum TutorialDialog::AddButton(const std::wstring& prefix, BrannicButton*& out)
{
    auto button = std::make_unique<BrannicButton>();
    const OBResultEnum result = button->Init(mFolder.get(), prefix + L"/in", prefix + L"/ac", prefix + L"/sh");
    if (result != OB_OK)
    {
        OB_LOG(L"The tutorial %d cannot make its button '%s'\n", mType, prefix);
        return result;
    }
    button->SetButtonListener(this);
    if (OBResultEnum attached = AttachChild(button.get()); attached != OB_OK)
        return attached;
    out = button.release(); // a child widget, deleted with the dialog
    return OB_OK;
}

OBResultEnum TutorialDialog::BuildPages()
{
    if (const TutorialPage::Lesson* lesson = TutorialPage::FindLesson(mType))
    {
        if (lesson->pictures[1] != nullptr)
        {
            mPages.push_back(std::make_unique<FirstPage>(*lesson));
            mPages.push_back(std::make_unique<SecondPage>(*lesson));
        }
        else
            mPages.push_back(std::make_unique<SinglePage>(*lesson));
    }
    else
        mPages.push_back(std::make_unique<BonusPage>());
    mCurrent = 0;
    return mPages.front()->Show(*this);
}

// ---------------------------------------------------------------------------------------------
// Pages and buttons

OBResultEnum TutorialDialog::OnClick(widget::Button* button)
{
    if (mHiding || button == nullptr)
        return OB_OK;
    if (button == mBack)
        return PreviousPage();
    if (button == mNext)
        return NextPage();
    return OB_OK;
}

OBResultEnum TutorialDialog::OnUpdate(float /*dt*/)
{
    if (mCurrent < mPages.size())
        mPages[mCurrent]->Update(*this);
    return OB_OK;
}

OBResultEnum TutorialDialog::Hide(bool deleteOnClose)
{
    mHiding = true;
    for (BrannicButton* button : {mBack, mNext})
    {
        if (button != nullptr)
            button->SetDisabled(true);
    }
    return widget::Dialog::Hide(deleteOnClose);
}

OBResultEnum TutorialDialog::NextPage()
{
    if (mCurrent >= mPages.size())
        return OB_OK;
    if (OBResultEnum result = mPages[mCurrent]->Finish(*this); result != OB_OK)
        return result;
    if (++mCurrent < mPages.size())
        return mPages[mCurrent]->Show(*this);
    return OB_OK;
}

OBResultEnum TutorialDialog::PreviousPage()
{
    if (mCurrent == 0 || mCurrent >= mPages.size())
        return OB_OK;
    --mCurrent;
    return mPages[mCurrent]->Show(*this);
}

const TutorialPage* TutorialDialog::GetPage() const
{
    return mCurrent < mPages.size() ? mPages[mCurrent].get() : nullptr;
}

OBResultEnum TutorialDialog::ShowPage(bool back, const std::wstring& step, const std::wstring& descriptionKey,
                                      const std::wstring& picture)
{
    if (mBack != nullptr)
        mBack->SetVisible(back);
    if (mNext != nullptr)
        mNext->SetVisible(true);
    if (mStepText.Get() != nullptr)
        mStepText->SetText(step);
    if (mDescription.Get() != nullptr)
        mDescription->SetText(gui::GetGuiText(descriptionKey));
    mPicture.Reset(); // the previous page's picture goes first
    mPictureName = picture;
    mPicture.Reset(MakePicture(picture));
    if (mPicture.Get() == nullptr)
        return OB_FAIL;
    // Over the picture area's background, under the texts.
    mPlate->InsertChild(mPicture.Get(), mBackground.Get() != nullptr ? 1 : 0);
    return OB_OK;
}

OBResultEnum TutorialDialog::Complete(int type)
{
    GameProfile* profile = GameProfile::Current();
    if (profile == nullptr)
        OB_LOG(L"The tutorial %d is finished, but there is no progress to record it in\n", type);
    else if (profile->CompleteTutorial(type) != OB_OK)
        OB_LOG(L"The tutorial %d is finished, but its completion cannot be saved\n", type);
    return Hide(true);
}
