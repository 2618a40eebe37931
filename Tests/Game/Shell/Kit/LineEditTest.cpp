#include "Game/Shell/Kit/LineEdit.h"
#include "Core/Base/ImageInfo.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Framework/LayoutLayers.h"
#include "Game/Shell/Kit/LineEditListener.h"
#include "Tests/Game/Shell/Support/KitFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

/// Notes every text it hears of.
class TextJournal : public LineEditListener
{
public:
    void OnTextChanged(const std::wstring& text) override { texts.push_back(text); }
    std::vector<std::wstring> texts;
};

/// A line edit in the kit's box "edit/box" (200 × 50 at (500, 400)) with its text area
/// "edit/text" (161 × 31 at (520, 410)), under the frame, which routes its keys and updates to
/// it as the profile boxes do.
class LineEditTest : public test::KitFixture
{
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        if (HasFatalFailure())
            return;
        gui::LayoutLayer<layer::ImageLayer> box = gui::CreateImageLayer(Layout(), L"edit/box", nullptr);
        ASSERT_NE(box.layer, nullptr);
        auto text = std::make_unique<base::ImageInfo>(*Layout()->GetImageInfo(L"edit/text"));
        mEdit = std::make_unique<LineEdit>(&mFrame, &mJournal, box.layer, std::move(box.info), new layer::TextLayer(),
                                           std::move(text));
        mFrame.SetListener(mEdit.get(), false);
    }
    void TearDown() override
    {
        mFrame.SetListener(nullptr, false);
        mEdit.reset();
        KitFixture::TearDown();
    }

    /// Types keys: "<n>" alone is the key code n pressed without a character; any other
    /// character is its key (lower case) pressed, then the character itself.
    void Type(const std::vector<std::string>& keys)
    {
        for (const std::string& key : keys)
        {
            if (key.size() > 1)
            {
                ASSERT_EQ(mManager.OnKeyDown(std::stoi(key.substr(1, key.size() - 2))), OB_OK);
                continue;
            }
            const char c = key[0];
            ASSERT_EQ(mManager.OnKeyDown(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c), OB_OK);
            ASSERT_EQ(mManager.OnChar(static_cast<char16_t>(c)), OB_OK);
        }
    }

    TextJournal mJournal;
    std::unique_ptr<LineEdit> mEdit;
};

TEST_F(LineEditTest, KeysTypeLettersAndDigitsUpToTenCharacters)
{
    const struct
    {
        const char* name;
        std::wstring start;
        std::vector<std::string> keys;
        std::wstring text;
    } cases[] = {
        {"letters and digits as the layout makes them", L"", {"A", "n", "n", "a", "7"}, L"Anna7"},
        {"an eleventh character is ignored",
         L"",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"},
         L"abcdefghij"},
        {"backspace erases the last character", L"Ab", {"<8>"}, L"A"},
        {"backspace on an empty text changes nothing", L"", {"<8>"}, L""},
        {"punctuation and space add nothing, though they make characters", L"x", {"!", " ", ".", "-"}, L"x"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        mEdit->SetText(c.start);
        Step(0.01f);
        Type(c.keys);
        EXPECT_EQ(mEdit->GetText(), c.text);
    }
}

TEST_F(LineEditTest, AHeldKeyRepeatsItsCharacterUntilTheNextKeyGoesDown)
{
    mManager.OnKeyDown('z');
    for (int i = 0; i < 3; ++i)
        mManager.OnChar(u'z');
    EXPECT_EQ(mEdit->GetText(), L"zzz");
    mManager.OnKeyDown(16); // shift: no character follows
    mManager.OnChar(u'z');
    EXPECT_EQ(mEdit->GetText(), L"zzz");
}

TEST_F(LineEditTest, TheTextShowsWithItsCursorAtTheNextUpdateCentredOnItsArea)
{
    // The text area's middle (600, 425) is (100, 25) from the box's corner.
    EXPECT_EQ(mEdit->GetTextLayer()->GetPosition(), math::Vector3(100.0f, 25.0f, 0.0f));
    Type({"G", "o"});
    EXPECT_TRUE(mJournal.texts.empty()) << "heard of at the next update";
    Step(0.01f);
    EXPECT_EQ(mJournal.texts, (std::vector<std::wstring>{L"Go"}));
    EXPECT_EQ(mEdit->GetTextLayer()->GetText(), L"Go_");
    mEdit->SetText(L"");
    Step(0.01f);
    EXPECT_EQ(mEdit->GetTextLayer()->GetText(), L"_");
    Step(0.01f);
    EXPECT_EQ(mJournal.texts.size(), 2u) << "nothing new without a change";
}

TEST_F(LineEditTest, HiddenItShowsNothingAndIgnoresTheMouse)
{
    EXPECT_EQ(mEdit->SetHidden(true), OB_OK);
    EXPECT_FALSE(mEdit->GetLayer()->IsVisible());
    EXPECT_FALSE(mEdit->GetTextLayer()->IsVisible());
    EXPECT_TRUE(mEdit->IsDisabled());
    mEdit->SetHidden(false);
    EXPECT_TRUE(mEdit->GetLayer()->IsVisible());
    EXPECT_FALSE(mEdit->IsDisabled());
}

} // namespace
