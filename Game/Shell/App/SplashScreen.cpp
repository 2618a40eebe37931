#include "Game/Shell/App/SplashScreen.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/Base/Tokenizer.h"
#include "Core/File/FileManager.h"
#include "Core/File/Path.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/ResourceTexture.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/GameApplication.h"

#include <utility>
#include <vector>

namespace
{

constexpr wchar_t kLogoList[] = L"logo/logo.ini";
constexpr wchar_t kLogoFolder[] = L"logo/";
constexpr char kHeading[] = "LogoList";

/// text without the spaces, tabs and line ends around it.
std::string Trimmed(const std::string& text)
{
    constexpr char kBlanks[] = " \t\r\n";
    const std::string::size_type first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// The sections of the logo list, trimmed, without its heading.
std::vector<std::string> LogoSections()
{
    std::vector<std::string> listed;
    base::Tokenizer sections(file::ReadTextFile(kLogoList), ';', false);
    std::string section;
    while (sections.Next(&section))
    {
        section = Trimmed(section);
        if (section != kHeading)
            listed.push_back(section);
    }
    return listed;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

SplashScreen::SplashScreen(std::function<void()> onFinished, bool firstOnly)
    : widget::WidgetMediator(this), mOnFinished(std::move(onFinished))
{
    SetListener(this, true);
    GetHitRectLayer()->SetHitTestListener(this);
    if (const framework::GameApplication* application = framework::GameApplication::GetInstance())
    {
        const framework::ScreenRect& screen = application->GetScreenRect();
        SetHitRect(screen.x, screen.y, screen.w, screen.h);
    }
    LoadLogos(0, firstOnly ? 1 : kSlotCount);
}

SplashScreen::~SplashScreen() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum SplashScreen::OnUpdate(float dt)
{
    if (mFinished)
        return OB_OK;
    if (mIndex < kSlotCount && mLogos[static_cast<std::size_t>(mIndex)] != nullptr)
    {
        if (math::StepTowards(mElapsed, dt, kLogoTime))
        {
            ++mIndex;
            mElapsed = 0.0f;
        }
        return OB_OK;
    }
    mFinished = true;
    if (widget::FrameManager* manager = GetFrameManager())
        manager->RemoveFrame(this, true, true);
    if (mOnFinished)
        mOnFinished();
    return OB_OK;
}

OBResultEnum SplashScreen::OnPreDraw(render::Graphics* graphics, layer::Layer* /*layer*/)
{
    if (graphics == nullptr || mIndex >= kSlotCount)
        return OB_OK;
    render::Image* logo = mLogos[static_cast<std::size_t>(mIndex)].get();
    if (logo == nullptr)
        return OB_OK;
    const math::Color previous = graphics->GetColor();
    graphics->SetBlendMode(render::BLEND_ALPHA);
    graphics->SetColor({1.0f, 1.0f, 1.0f, GetAlpha()});
    graphics->DrawImage(logo);
    graphics->SetColor(previous);
    return OB_OK;
}

void SplashScreen::LoadLaterLogos()
{
    LoadLogos(1, kSlotCount);
}

void SplashScreen::DecodeFirstLogoAhead()
{
    if (!file::FileManager::Instance()->FileExists(kLogoList, nullptr, 0, nullptr))
        return;
    // The first slot takes the first name of the last section that has one.
    std::string first;
    for (const std::string& section : LogoSections())
    {
        base::Tokenizer names(section, ',', false);
        std::string name;
        if (names.Next(&name))
            first = Trimmed(name);
    }
    if (!first.empty())
        resource::ResourceTexture::DecodeAhead(kLogoFolder + base::ToWide(first, base::ENCODING_UTF8));
}

float SplashScreen::GetAlpha() const
{
    if (mElapsed < kFadeTime)
        return mElapsed / kFadeTime;
    if (mElapsed > kLogoTime - kFadeTime)
        return 1.0f - (mElapsed - (kLogoTime - kFadeTime)) / kFadeTime;
    return 1.0f;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void SplashScreen::LoadLogos(int first, int end)
{
    if (!file::FileManager::Instance()->FileExists(kLogoList, nullptr, 0, nullptr))
    {
        if (first == 0) // said once, by the load of the first slot
            OB_LOG(L"%s is missing: the splash shows no logo\n", kLogoList);
        return;
    }
    for (const std::string& section : LogoSections())
        LoadSection(section, first, end);
}

void SplashScreen::LoadSection(const std::string& section, int first, int end)
{
    framework::GameApplication* application = framework::GameApplication::GetInstance();
    base::Tokenizer names(section, ',', false);
    std::string name;
    for (int index = 0; index < end; ++index)
    {
        if (!names.Next(&name))
            return;
        if (index < first)
            continue;
        std::unique_ptr<render::Image>& slot = mLogos[static_cast<std::size_t>(index)];
        // The picture the slot held goes before the next one is made.
        slot.reset();
        name = Trimmed(name);
        if (name.empty())
        {
            OB_LOG(L"%s lists an empty picture name: the splash ends before it\n", kLogoList);
            continue;
        }
        if (application != nullptr)
            slot = application->LoadImage(kLogoFolder + base::ToWide(name, base::ENCODING_UTF8), nullptr);
    }
}
