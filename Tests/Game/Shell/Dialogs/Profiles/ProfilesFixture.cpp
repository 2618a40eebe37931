#include "Tests/Game/Shell/Dialogs/Profiles/ProfilesFixture.h"

#include "Core/File/Profiles.h"
#include "Core/Layer/Layer.h"
#include "Core/Layer/RectHitLayer.h"
#include "Game/Shell/Dialogs/Profiles/BoxState.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Tests/Game/Support/GeneratedData.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <sstream>

namespace test
{

namespace
{

constexpr int kBackspace = 8;

/// The look of one box, as Looks tells it.
std::string LookOf(const ProfileBox& box)
{
    switch (box.GetState()->GetKind())
    {
    case BoxState::KIND_EMPTY:
        return box.GetArea() != nullptr && box.GetArea()->IsHitTestable() ? "empty" : "empty-";
    case BoxState::KIND_CREATE:
        return "create";
    case BoxState::KIND_REMOVE:
        return "remove";
    case BoxState::KIND_PROFILE:
        break;
    }
    const layer::Layer* selected = box.GetPiece(ProfileBox::PIECE_SELECTED_IMAGE);
    const std::string name(box.GetName().begin(), box.GetName().end());
    return selected != nullptr && selected->IsVisible() ? name + "*" : name;
}

} // namespace

void ProfilesFixture::SetUp()
{
    ProgressFixture::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    CopyGeneratedData(mFolder, {"data/gui/profile"});
    GameFlow::SetCurrent(&mFlow);
    if (mGameEffects)
        UseGameEffects();
}

void ProfilesFixture::TearDown()
{
    ProgressFixture::TearDown();
    GameFlow::SetCurrent(nullptr);
}

void ProfilesFixture::WritePlayers(const std::vector<Player>& players, const std::string& current)
{
    std::string text = "<Profiles currentProfile=\"" + current + "\">";
    for (const auto& [name, record] : players)
        text += "<Profile name=\"" + name + "\">" + record + "</Profile>";
    mFolder.WriteFile("user/profiles.xml", text + "</Profiles>");
    file::Profiles::Instance()->Load();
    mProfile.TakeCurrentPlayer();
}

ProfilesDialog* ProfilesFixture::Open(ProfilesDialog::Mode mode)
{
    const OBResultEnum opened = mode == ProfilesDialog::FIRST_PROFILE ? mNavigator->ShowFirstProfile(nullptr)
                                                                      : mNavigator->ShowProfiles(nullptr);
    EXPECT_EQ(opened, OB_OK);
    Frame(0.0f);
    Wait(0.4f);
    auto* dialog = FindShown<ProfilesDialog>();
    EXPECT_NE(dialog, nullptr);
    return dialog;
}

std::vector<ProfileBox*> ProfilesFixture::Boxes() const
{
    const ProfilesDialog* dialog = FindShown<ProfilesDialog>();
    return dialog != nullptr ? dialog->GetBoxes() : std::vector<ProfileBox*>();
}

std::string ProfilesFixture::Looks() const
{
    std::string looks;
    for (const ProfileBox* box : Boxes())
    {
        if (!looks.empty())
            looks += ' ';
        looks += LookOf(*box);
    }
    return looks;
}

void ProfilesFixture::ClickBox(const ProfileBox& box)
{
    const layer::RectHitLayer* area = box.GetArea();
    ASSERT_NE(area, nullptr);
    std::ostringstream point;
    point << area->GetRectX() + area->GetRectWidth() / 4 << " " << area->GetRectY() + area->GetRectHeight() / 2;
    Mouse("move " + point.str());
    Mouse("down " + point.str());
    Mouse("up " + point.str());
    Frame(0.01f);
}

void ProfilesFixture::ClickButton(const ProfileBox& box, ProfileBox::ButtonKind kind)
{
    ClickDialogButton(box.GetButton(kind));
}

void ProfilesFixture::ClickDialogButton(const BrannicButton* button)
{
    ASSERT_NE(button, nullptr);
    std::ostringstream point;
    point << button->GetPosition().x << " " << button->GetPosition().y;
    Mouse("move " + point.str());
    Wait(0.05f);
    Mouse("down " + point.str());
    Mouse("up " + point.str());
    Frame(0.01f);
}

void ProfilesFixture::Type(const std::string& text)
{
    for (const char c : text)
    {
        if (c == '<')
        {
            ASSERT_EQ(Frames().OnKeyDown(kBackspace), OB_OK);
            continue;
        }
        ASSERT_EQ(Frames().OnKeyDown(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c), OB_OK);
        ASSERT_EQ(Frames().OnChar(static_cast<char16_t>(c)), OB_OK);
    }
    Frame(0.01f);
}

std::string ProfilesFixture::SavedOf(const std::string& name, const char* attribute) const
{
    tinyxml2::XMLDocument saved;
    if (saved.LoadFile((mFolder.Path() / "user/profiles.xml").c_str()) != tinyxml2::XML_SUCCESS)
        return std::string();
    for (const tinyxml2::XMLElement* player = saved.RootElement()->FirstChildElement("Profile"); player != nullptr;
         player = player->NextSiblingElement("Profile"))
    {
        if (player->Attribute("name", name.c_str()) == nullptr)
            continue;
        const tinyxml2::XMLElement* record = player->FirstChildElement("GameProfile");
        const char* value = record != nullptr ? record->Attribute(attribute) : nullptr;
        return value != nullptr ? value : std::string();
    }
    return std::string();
}

std::string ProfilesFixture::SavedPlayers() const
{
    tinyxml2::XMLDocument saved;
    if (saved.LoadFile((mFolder.Path() / "user/profiles.xml").c_str()) != tinyxml2::XML_SUCCESS)
        return "unreadable";
    std::string names;
    for (const tinyxml2::XMLElement* player = saved.RootElement()->FirstChildElement("Profile"); player != nullptr;
         player = player->NextSiblingElement("Profile"))
        names += std::string(player->Attribute("name")) + " ";
    const char* current = saved.RootElement()->Attribute("currentProfile");
    return names + "| " + (current != nullptr ? current : "");
}

} // namespace test
