#include "Game/Shell/App/SplashScreen.h"

#include "Core/Render/Image.h"
#include "Core/Render/ImageLoader.h"
#include "Core/Render/ResourceTexture.h"
#include "Core/Resource/Resource.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Widget/FrameManager.h"
#include "Tests/Game/Support/TestGameApplication.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/MouseScript.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Support/TestApplication.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

/// A splash over the test game's screen, logos written as small pictures into "logo/".
class SplashScreenTest : public test::DiskFixture
{
protected:
    void SetUp() override
    {
        test::TestGameApplication::Install();
        DiskFixture::SetUp();
        mApp = test::TestGameApplication::Launch();
        ASSERT_NE(mApp, nullptr);
    }
    void TearDown() override
    {
        test::SetApplicationFactory(nullptr);
        DiskFixture::TearDown();
    }

    /// Writes the pictures "logo/<name>.png" and, when list is given, "logo/logo.ini".
    void WriteLogos(const std::vector<std::string>& names, const std::optional<std::string>& list)
    {
        for (const std::string& name : names)
            mFolder.WriteFile("logo/" + name + ".png",
                              test::EncodePng(4, 4, std::vector<std::uint32_t>(16, 0xFF336699)));
        if (list)
            mFolder.WriteFile("logo/logo.ini", *list);
    }

    /// Shows a new splash at once (firstOnly: with its first logo only).
    void Show(bool firstOnly = false)
    {
        mSplash = new SplashScreen([this] { ++mFinished; }, firstOnly);
        ASSERT_EQ(mApp->GetFrameManager()->ShowFrame(mSplash, true, true, false), OB_OK);
    }

    /// One tick of dt seconds of the frame manager (the splash's update).
    void Tick(float dt) { ASSERT_EQ(mApp->GetFrameManager()->Tick(dt), 0); }

    /// The resource names of the five slots ("" for an empty slot).
    std::vector<std::wstring> Slots() const
    {
        std::vector<std::wstring> slots;
        for (int i = 0; i < SplashScreen::kSlotCount; ++i)
        {
            const render::Image* logo = mSplash->GetLogo(i);
            slots.push_back(logo != nullptr ? logo->GetResource()->GetName() : L"");
        }
        return slots;
    }

    /// Seconds of frames of 0.05 s until the splash has finished (at most 20 s).
    float RunToEnd()
    {
        int frames = 0;
        while (mFinished == 0 && frames < 400)
        {
            Tick(0.05f);
            ++frames;
        }
        return static_cast<float>(frames) * 0.05f;
    }

    framework::GameApplication* mApp = nullptr;
    SplashScreen* mSplash = nullptr;
    int mFinished = 0;
};

TEST_F(SplashScreenTest, EachLogoFadesInHoldsAndFadesOutOverTwoSeconds)
{
    WriteLogos({"a", "b"}, "LogoList;a,b");
    Show();
    struct Moment
    {
        float at;
        float alpha;
    };
    float now = 0.0f;
    for (const Moment& m : {Moment{0.0f, 0.0f}, Moment{0.25f, 0.5f}, Moment{0.5f, 1.0f}, Moment{1.5f, 1.0f},
                            Moment{1.75f, 0.5f}, Moment{2.0f, 0.0f}})
    {
        Tick(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        EXPECT_EQ(mSplash->GetIndex(), 0);
        EXPECT_NEAR(mSplash->GetAlpha(), m.alpha, 1e-5f);
    }
    // The next update starts the second logo from its beginning.
    Tick(0.25f);
    EXPECT_EQ(mSplash->GetIndex(), 1);
    EXPECT_FLOAT_EQ(mSplash->GetAlpha(), 0.0f);
    Tick(0.25f);
    EXPECT_FLOAT_EQ(mSplash->GetAlpha(), 0.5f);

    // After the second logo the splash ends once, and is removed and deleted in that update.
    Tick(2.0f);
    EXPECT_EQ(mFinished, 0);
    Tick(0.0f);
    EXPECT_EQ(mFinished, 1);
    EXPECT_FALSE(mApp->GetFrameManager()->HoldsFrame(mSplash)) << "removed and deleted";
    Tick(0.0f);
    EXPECT_EQ(mFinished, 1);
}

TEST_F(SplashScreenTest, TheLogoListLoadsUpToFiveLogosAndEndsAtTheFirstEmptySlot)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> pictures;
        std::optional<std::string> list; // none: no logo.ini
        std::vector<std::wstring> slots;
        float seconds; // how long the splash lasts (in frames of 0.05 s, a logo lasts 40 or 41)
    };
    const std::wstring a = L"logo/a";
    const std::wstring b = L"logo/b";
    const std::wstring c = L"logo/c";
    const std::wstring d = L"logo/d";
    const std::wstring e = L"logo/e";
    const Case cases[] = {
        {"six names load five", {"a", "b", "c", "d", "e", "f"}, "LogoList;a,b,c,d,e,f", {a, b, c, d, e}, 10.0f},
        {"Windows line ends", {"a", "b"}, "LogoList;\r\na,b\r\n", {a, b, L"", L"", L""}, 4.0f},
        {"spaces and tabs", {"a", "b"}, " LogoList ;\ta , b ", {a, b, L"", L"", L""}, 4.0f},
        {"an empty item", {"a", "b"}, "LogoList;a,,b", {a, L"", b, L"", L""}, 2.0f},
        {"a missing picture", {"a", "c"}, "LogoList;a,b,c", {a, L"", c, L"", L""}, 2.0f},
        {"a missing first picture", {"b"}, "LogoList;a,b", {L"", b, L"", L"", L""}, 0.0f},
        {"no list", {"a"}, std::nullopt, {L"", L"", L"", L"", L""}, 0.0f},
        {"an empty list", {}, "", {L"", L"", L"", L"", L""}, 0.0f},
        {"a later section from slot 0", {"a", "b", "c"}, "LogoList;a,b;c", {c, b, L"", L"", L""}, 4.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RestartEngine();
        mApp = test::TestGameApplication::Launch();
        ASSERT_NE(mApp, nullptr);
        WriteLogos(c.pictures, c.list);
        mFinished = 0;
        Show();
        EXPECT_EQ(Slots(), c.slots);
        EXPECT_NEAR(RunToEnd(), c.seconds, 0.5f);
        EXPECT_EQ(mFinished, 1);
        std::filesystem::remove_all(mFolder.Path() / "logo");
    }
}

TEST_F(SplashScreenTest, ASplashMadeWithItsFirstLogoLoadsTheOthersIntoTheSameSlotsLater)
{
    const std::optional<std::string> lists[] = {
        "LogoList;a,b,c,d,e,f", "LogoList;a,,b",  "LogoList;a,b;c", "LogoList;a,b;missing,c",
        "LogoList;missing,b",   "LogoList;c;a,b", std::nullopt,
    };
    for (const std::optional<std::string>& list : lists)
    {
        SCOPED_TRACE(list.value_or("no list"));
        std::vector<std::vector<std::wstring>> slots;
        for (const bool firstOnly : {false, true})
        {
            RestartEngine();
            mApp = test::TestGameApplication::Launch();
            ASSERT_NE(mApp, nullptr);
            WriteLogos({"a", "b", "c", "d", "e", "f"}, list);
            Show(firstOnly);
            if (firstOnly)
            {
                std::vector<std::wstring> first(SplashScreen::kSlotCount, L"");
                first[0] = slots[0][0];
                EXPECT_EQ(Slots(), first) << "the first slot only";
                mSplash->LoadLaterLogos();
            }
            slots.push_back(Slots());
            std::filesystem::remove_all(mFolder.Path() / "logo");
        }
        EXPECT_EQ(slots[1], slots[0]);
    }
}

TEST_F(SplashScreenTest, TheFirstLogoDecodedAheadIsTakenByTheFirstSlot)
{
    struct Case
    {
        std::optional<std::string> list; // none: no logo.ini
        bool decoded;                    // a picture is decoded ahead
        std::wstring first;              // the first slot's picture
    };
    const Case cases[] = {
        {"LogoList;a,b", true, L"logo/a"},
        {"LogoList;a,b;c", true, L"logo/c"},
        {"LogoList;a,b;missing", false, L""},
        {"LogoList;,a", false, L""},
        {"LogoList;\r\n b , a\r\n", true, L"logo/b"},
        {std::nullopt, false, L""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.list.value_or("no list"));
        RestartEngine();
        mApp = test::TestGameApplication::Launch();
        ASSERT_NE(mApp, nullptr);
        // Pictures of their own colours: one decoded ahead is taken by a slot of its bytes only.
        std::uint32_t colour = 0xFF102030;
        for (const char* name : {"a", "b", "c"})
            mFolder.WriteFile(std::string("logo/") + name + ".png",
                              test::EncodePng(4, 4, std::vector<std::uint32_t>(16, colour += 0x10101)));
        WriteLogos({}, c.list);
        SplashScreen::DecodeFirstLogoAhead();
        EXPECT_EQ(render::ImageLoader::Instance()->HoldsDecodedAhead(), c.decoded);
        Show(true);
        EXPECT_EQ(Slots()[0], c.first);
        EXPECT_FALSE(render::ImageLoader::Instance()->HoldsDecodedAhead()) << "taken by the first slot";
        std::filesystem::remove_all(mFolder.Path() / "logo");
    }
}

TEST_F(SplashScreenTest, APictureLeavesItsSlotBeforeTheNextOneIsLoadedIntoIt)
{
    // The second section's picture cannot be loaded: the slot is left empty, not holding the first
    // section's picture, which is let go of.
    WriteLogos({"a", "b"}, "LogoList;a,b;missing");
    Show();
    EXPECT_EQ(Slots(), (std::vector<std::wstring>{L"", L"logo/b", L"", L"", L""}));
    EXPECT_EQ(resource::ResourceManager::Instance()->GetResourceMap<resource::ResourceTexture>().count(L"logo/a"), 0u)
        << "no picture holds the first section's any more";
    EXPECT_NEAR(RunToEnd(), 0.05f, 0.001f) << "the empty first slot ends the splash at once";
}

TEST_F(SplashScreenTest, ClicksDoNotSkipTheSplash)
{
    WriteLogos({"a"}, "LogoList;a");
    Show();
    Tick(0.5f);
    for (const char* line : {"move 512 384", "down 512 384", "up 512 384", "down 10 10", "up 10 10"})
        ASSERT_EQ(test::SendMouse(*mApp->GetFrameManager(), line), OB_OK) << line;
    Tick(0.0f);
    EXPECT_EQ(mSplash->GetIndex(), 0);
    EXPECT_FLOAT_EQ(mSplash->GetAlpha(), 1.0f);
    EXPECT_EQ(mFinished, 0);
}

} // namespace
