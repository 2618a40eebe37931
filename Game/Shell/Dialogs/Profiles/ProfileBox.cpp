#include "Game/Shell/Dialogs/Profiles/ProfileBox.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/File/ImageContainer.h"
#include "Core/File/Profiles.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Shell/Dialogs/GameFlow.h"
#include "Game/Shell/Dialogs/Profiles/BoxState.h"
#include "Game/Shell/Dialogs/Profiles/CreateProfileState.h"
#include "Game/Shell/Dialogs/Profiles/EmptyProfileState.h"
#include "Game/Shell/Dialogs/Profiles/ProfileState.h"
#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"
#include "Game/Shell/Dialogs/Profiles/RemoveProfileState.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Game/Shell/Kit/LineEdit.h"
#include "Game/Shell/Kit/ShellFont.h"

#include <tinyxml2.h>

#include <algorithm>

namespace
{

constexpr int kTextFont = 24;
constexpr float kLetterSpacing = 2.0f;
constexpr const wchar_t* kAreaElement = L"profiles/profile2";
constexpr const wchar_t* kPlayerElement = L"profiles/profile1";
constexpr const wchar_t* kNameElement = L"profiles/player_name";

/// The layout elements of the pictures, in the order of ProfileBox::Piece.
constexpr const wchar_t* kPictures[] = {kAreaElement, L"profiles/profile_ac", kPlayerElement, L"profiles/stars"};
/// The layout elements of the texts, from ProfileBox::PIECE_NAME_TEXT on.
constexpr const wchar_t* kTexts[] = {kNameElement, L"profiles/empty", L"profiles/type_name", L"profiles/delete_profile",
                                     L"profiles/123_160"};

/// True for the pieces that are texts.
bool IsText(ProfileBox::Piece piece)
{
    return piece >= ProfileBox::PIECE_NAME_TEXT && piece < ProfileBox::PIECE_COUNT;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ProfileBox::ProfileBox(ProfilesDialog& dialog, const std::wstring& name, int offset)
    : mDialog(dialog), mOffset(offset), mName(name)
{
    mLayers.Init(dialog.GetFolder(), &dialog, nullptr, dialog.GetLayer(), false);
    BuildImages();
    BuildControls();
    BuildTexts();
    HideAll();
    if (mName.empty())
        SetEmptyState();
    else
        SetProfileState();
}

ProfileBox::~ProfileBox()
{
    if (mState != nullptr)
        mState->Leave();
    mState.reset();
    RestoreEditListener();
    for (BrannicButton*& button : mButtons)
    {
        if (button != nullptr && mDialog.RemoveChild(button) == OB_OK)
            delete button;
        button = nullptr;
    }
    if (mLineEdit != nullptr && mDialog.RemoveChild(mLineEdit) == OB_OK)
        delete mLineEdit;
    mLineEdit = nullptr;
}

// ---------------------------------------------------------------------------------------------
// States

void ProfileBox::SetEmptyState()
{
    Enter(std::make_unique<EmptyProfileState>(*this));
}

void ProfileBox::SetCreateState()
{
    Enter(std::make_unique<CreateProfileState>(*this));
}

void ProfileBox::SetProfileState()
{
    Enter(std::make_unique<ProfileState>(*this));
}

void ProfileBox::SetRemoveState()
{
    Enter(std::make_unique<RemoveProfileState>(*this));
}

void ProfileBox::SetSelected(bool selected)
{
    mState->SetSelected(selected);
}

void ProfileBox::SetEnabled(bool enabled)
{
    mState->SetEnabled(enabled);
}

void ProfileBox::RefreshSelection()
{
    mState->RefreshSelection();
}

// ---------------------------------------------------------------------------------------------
// Input

OBResultEnum ProfileBox::OnClick(widget::Button* button)
{
    mState->OnButtonClick(button);
    return OB_OK;
}

OBResultEnum ProfileBox::OnMouseDown(const math::Vector3& /*point*/, int /*button*/)
{
    mPressed = true;
    return OB_OK;
}

OBResultEnum ProfileBox::OnMouseUp(const math::Vector3& /*point*/, int /*button*/)
{
    if (!mPressed)
        return OB_OK;
    mPressed = false;
    mState->OnBoxClick();
    return OB_OK;
}

void ProfileBox::OnTextChanged(const std::wstring& text)
{
    if (mState != nullptr && mState->GetKind() == BoxState::KIND_CREATE)
        ShowButton(BUTTON_DONE, IsNewName(text));
}

// ---------------------------------------------------------------------------------------------
// Players

OBResultEnum ProfileBox::SetProfileName(const std::wstring& name)
{
    if (!IsNewName(name))
    {
        OB_LOG(L"No new player is made of the name \"%s\": it is empty or taken\n", name);
        return OB_FAIL;
    }
    mName = name;
    SetPieceText(PIECE_NAME_TEXT, mName);
    file::Profiles* profiles = file::Profiles::Instance();
    profiles->SetCurrentProfile(mName);
    OBResultEnum result = OB_OK;
    if (GameProfile* progress = GameProfile::Current())
    {
        progress->Reset();
        result = progress->Save();
    }
    else if (profiles->Save() != tinyxml2::XML_SUCCESS)
        result = OB_FAIL;
    TellPlayerChanged();
    return result;
}

OBResultEnum ProfileBox::RemoveProfile()
{
    file::Profiles* profiles = file::Profiles::Instance();
    const bool wasCurrent = mName == profiles->GetCurrentProfileName();
    profiles->RemoveProfile(mName);
    mName.clear();
    // The progress held is the removed player's: it is dropped before anything could save it
    // into the record of the player who is current now.
    if (GameProfile* progress = wasCurrent ? GameProfile::Current() : nullptr)
        progress->TakeCurrentPlayer();
    const OBResultEnum result = profiles->Save() == tinyxml2::XML_SUCCESS ? OB_OK : OB_FAIL;
    if (wasCurrent)
        TellPlayerChanged();
    return result;
}

OBResultEnum ProfileBox::SelectProfile()
{
    file::Profiles* profiles = file::Profiles::Instance();
    if (mName.empty() || mName == profiles->GetCurrentProfileName())
        return OB_OK;
    profiles->SetCurrentProfile(mName);
    if (GameProfile* progress = GameProfile::Current())
        progress->TakeCurrentPlayer();
    const OBResultEnum result = profiles->Save() == tinyxml2::XML_SUCCESS ? OB_OK : OB_FAIL;
    TellPlayerChanged();
    return result;
}

// ---------------------------------------------------------------------------------------------
// The dialog's keys

void ProfileBox::InstallEditListener()
{
    if (mLineEdit == nullptr || mSavedListener != nullptr)
        return;
    mSavedListener = mDialog.GetListener();
    mDialog.SetListener(mLineEdit, true);
}

void ProfileBox::RestoreEditListener()
{
    if (mSavedListener == nullptr)
        return;
    mDialog.SetListener(mSavedListener, true);
    mSavedListener = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Parts

void ProfileBox::ShowPiece(Piece piece, bool shown)
{
    if (layer::Layer* layer = GetPiece(piece))
        layer->SetVisible(shown);
}

void ProfileBox::SetPieceText(Piece piece, const std::wstring& text)
{
    if (layer::TextLayer* layer = GetText(piece))
    {
        layer->SetText(text);
        FitText(piece);
    }
}

void ProfileBox::ShowButton(ButtonKind kind, bool shown)
{
    ProfilesDialog::ShowButton(mButtons[kind], shown);
}

void ProfileBox::ShowArea(bool shown, bool enabled)
{
    if (mArea == nullptr)
        return;
    mArea->SetVisible(shown);
    mArea->SetHitTestable(enabled);
}

void ProfileBox::EnableArea(bool enabled)
{
    if (mArea != nullptr)
        mArea->SetHitTestable(enabled);
}

void ProfileBox::SetNameFont(int size)
{
    if (layer::TextLayer* name = GetText(PIECE_NAME_TEXT))
    {
        name->SetFont(GetShellFont(size));
        FitText(PIECE_NAME_TEXT);
    }
}

void ProfileBox::HideAll()
{
    for (layer::Layer* piece : mPieces)
    {
        if (piece != nullptr)
            piece->SetVisible(false);
    }
    for (int kind = 0; kind < BUTTON_COUNT; ++kind)
        ShowButton(static_cast<ButtonKind>(kind), false);
    if (mLineEdit != nullptr)
        mLineEdit->SetHidden(true);
    ShowArea(false, false);
    mPressed = false;
}

layer::Layer* ProfileBox::GetPiece(Piece piece) const
{
    return piece < PIECE_COUNT ? mPieces[piece] : nullptr;
}

layer::TextLayer* ProfileBox::GetText(Piece piece) const
{
    return IsText(piece) ? static_cast<layer::TextLayer*>(mPieces[piece]) : nullptr;
}

bool ProfileBox::IsButton(const widget::Button* button, ButtonKind kind) const
{
    return button != nullptr && static_cast<const widget::Button*>(mButtons[kind]) == button;
}

// ---------------------------------------------------------------------------------------------
// Names and stars

std::wstring ProfileBox::NewDefaultName()
{
    const std::wstring base = gui::GetGuiText(L"Guest");
    const std::vector<std::wstring> names = file::Profiles::Instance()->GetProfileNames();
    const auto taken =
        std::count_if(names.begin(), names.end(), [&base](const std::wstring& name) { return name.starts_with(base); });
    return taken == 0 ? base : base + std::to_wstring(taken);
}

int ProfileBox::CountStars(const std::wstring& name)
{
    const tinyxml2::XMLElement* player = file::Profiles::Instance()->FindProfile(name);
    const tinyxml2::XMLElement* record = player != nullptr ? player->FirstChildElement("GameProfile") : nullptr;
    if (record == nullptr)
        return 0;
    int total = 0;
    for (const tinyxml2::XMLElement* level = record->FirstChildElement("Level"); level != nullptr;
         level = level->NextSiblingElement("Level"))
    {
        int stars = 0;
        if (level->QueryIntAttribute("stars", &stars) == tinyxml2::XML_SUCCESS)
            total += stars;
    }
    return total;
}

std::wstring ProfileBox::StarTotalText(int stars)
{
    return std::to_wstring(stars) + L"/" + std::to_wstring(kMaxStars);
}

bool ProfileBox::IsNewName(const std::wstring& text)
{
    return !text.empty() && file::Profiles::Instance()->FindProfile(text) == nullptr;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void ProfileBox::BuildImages()
{
    file::ImageContainer* folder = mLayers.GetFolder();
    const base::ImageInfo* area = folder != nullptr ? folder->GetImageInfo(kAreaElement) : nullptr;
    if (area != nullptr)
    {
        auto hit = std::make_unique<layer::RectHitLayer>();
        hit->SetRect(static_cast<float>(area->rect.x), static_cast<float>(area->rect.y + mOffset),
                     static_cast<float>(area->rect.w), static_cast<float>(area->rect.h));
        hit->SetHitTestListener(this);
        if (mLayers.AddLayer(hit.get(), gui::GameControlHelper::MODE_PLAIN, nullptr) == OB_OK)
            mArea = hit.release();
    }
    else
        OB_LOG(L"The profiles layout has no element '%s'; the player's box takes no clicks\n", kAreaElement);
    for (int piece = PIECE_EMPTY_IMAGE; piece < PIECE_NAME_TEXT; ++piece)
    {
        layer::ImageLayer* image = nullptr;
        if (mLayers.AddImageLayer(kPictures[piece], gui::GameControlHelper::MODE_NOT_HIT, nullptr, &image) != OB_OK)
            continue;
        image->SetY(image->GetPosition().y + static_cast<float>(mOffset));
        mPieces[piece] = image;
    }
}

void ProfileBox::BuildControls()
{
    file::ImageContainer* folder = mLayers.GetFolder();
    gui::LayoutLayer<layer::ImageLayer> box = gui::CreateImageLayer(folder, kPlayerElement, nullptr);
    const base::ImageInfo* text = folder != nullptr ? folder->GetImageInfo(kNameElement) : nullptr;
    if (box.layer != nullptr && text != nullptr)
    {
        box.layer->SetY(box.layer->GetPosition().y + static_cast<float>(mOffset));
        box.layer->SetHitTestable(false);
        mLineEdit = new LineEdit(&mDialog, this, box.layer, std::move(box.info),
                                 new layer::TextLayer(GetShellFont(kTextFont), std::wstring()),
                                 std::make_unique<base::ImageInfo>(*text));
        mLineEdit->SetHidden(true);
    }
    else
    {
        delete box.layer;
        OB_LOG(L"The profiles layout lacks '%s' or '%s'; the player's box takes no name\n", kPlayerElement,
               kNameElement);
    }
    mButtons[BUTTON_DELETE] = MakeButton(L"profiles/del");
    mButtons[BUTTON_DONE] = MakeButton(L"profiles/done");
    mButtons[BUTTON_YES] = MakeButton(L"profiles/done");
    mButtons[BUTTON_NO] = MakeButton(L"profiles/del");
    // Yes stands where the layout's "delete_but" is; its picture serves only for its place.
    const base::ImageInfo* yes = folder != nullptr ? folder->GetImageInfo(L"profiles/done/delete_but") : nullptr;
    if (mButtons[BUTTON_YES] != nullptr && yes != nullptr)
        mButtons[BUTTON_YES]->SetPosition({static_cast<float>(yes->rect.x + yes->rect.w / 2),
                                           static_cast<float>(yes->rect.y + yes->rect.h / 2 + mOffset), 0.0f});
}

void ProfileBox::BuildTexts()
{
    const resource::ResourcePtr font = GetShellFont(kTextFont);
    for (int piece = PIECE_NAME_TEXT; piece < PIECE_COUNT; ++piece)
    {
        const wchar_t* element = kTexts[piece - PIECE_NAME_TEXT];
        const base::ImageInfo* info =
            mLayers.GetFolder() != nullptr ? mLayers.GetFolder()->GetImageInfo(element) : nullptr;
        layer::TextLayer* text = nullptr;
        if (info == nullptr)
        {
            OB_LOG(L"The profiles layout has no element '%s'; its text is left out\n", element);
            continue;
        }
        if (mLayers.AddTextLayer(font, std::wstring(), gui::GameControlHelper::MODE_NOT_HIT, nullptr, &text) != OB_OK)
            continue;
        render::TextLayout layout = text->GetLayout();
        layout.letterSpacing = kLetterSpacing;
        text->SetLayout(layout);
        const base::Rect& rect = info->rect;
        text->SetPosition(
            {static_cast<float>(rect.x + rect.w / 2), static_cast<float>(rect.y + rect.h / 2 + mOffset), 0.0f});
        text->SnapToPixels();
        mPieces[piece] = text;
        mTextWidths[piece] = static_cast<float>(rect.w);
    }
}

BrannicButton* ProfileBox::MakeButton(const std::wstring& prefix)
{
    auto button = std::make_unique<BrannicButton>();
    // An incomplete button is kept (logged by Init): the box shows what it has.
    button->Init(mLayers.GetFolder(), prefix + L"/in", prefix + L"/ac", prefix + L"/sh");
    button->SetButtonListener(this);
    button->SetY(button->GetPosition().y + static_cast<float>(mOffset));
    if (mDialog.AttachChild(button.get()) != OB_OK)
    {
        OB_LOG(L"The player's box cannot attach its button '%s'; it is left out\n", prefix);
        return nullptr;
    }
    return button.release();
}

void ProfileBox::FitText(Piece piece)
{
    layer::TextLayer* text = GetText(piece);
    if (text == nullptr)
        return;
    text->SetScale({1.0f, 1.0f, 1.0f});
    text->CalcContentBounds();
    const float width = text->GetContentBox().max.x - text->GetContentBox().min.x;
    const float room = mTextWidths[piece];
    if (width > room && room > 0.0f)
        text->SetScale({room / width, room / width, 1.0f});
    text->SnapToPixels();
}

void ProfileBox::Enter(std::unique_ptr<BoxState> state)
{
    if (mState != nullptr)
        mState->Leave();
    mState = std::move(state);
    mState->Enter();
}

void ProfileBox::TellPlayerChanged()
{
    GameFlow* flow = GameFlow::Current();
    if (flow == nullptr)
    {
        OB_LOG(L"The current player changed, and there is no game to greet them\n");
        return;
    }
    flow->OnPlayerChanged();
}
