#pragma once

#include "Core/Widget/Frame.h"
#include "Core/Widget/WidgetMediator.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace render
{
class Image;
}

/// The first frame the game shows: up to five logos, listed in "logo/logo.ini", one after the
/// other, each fading in over 0.5 s, held, and fading out over the last 0.5 s of its 2 s. After
/// the last logo (or at the first slot left empty) the splash removes itself and says so.
/// Clicks on it do nothing: the splash cannot be skipped.
///
/// "logo/logo.ini" (through the file manager; "logo/" lies beside the data, never in the pack)
/// is plain text of sections separated by ";": a section "LogoList" is a heading and is skipped;
/// every other section is a comma-separated list of picture names in "logo/" (the extension may
/// be left out), loaded into the slots from the first on, the sixth name on of a section
/// ignored. Sections and names are trimmed of spaces, tabs and line ends. A name that is empty
/// or cannot be loaded leaves its slot empty, which ends the sequence there.
class SplashScreen : public widget::Frame, public widget::WidgetMediator
{
public:
    /// The most logos shown.
    static constexpr int kSlotCount = 5;
    /// Seconds of one logo.
    static constexpr float kLogoTime = 2.0f;
    /// Seconds of its fade in, and of its fade out.
    static constexpr float kFadeTime = 0.5f;

    /// A frame over the application's whole screen with the logos of "logo/logo.ini" loaded
    /// (with firstOnly, only the first slot's: LoadLaterLogos loads the others); onFinished is
    /// called once, in the update that ends the splash.
    explicit SplashScreen(std::function<void()> onFinished, bool firstOnly = false);
    /// Releases the logos.
    ~SplashScreen() override;

    /// Starts decoding the first slot's picture on a worker thread, for the splash made later to
    /// take (resource::ResourceTexture::DecodeAhead); nothing when the list names none.
    static void DecodeFirstLogoAhead();
    /// Loads the logos of the slots after the first, where the splash was made with the first
    /// only; the slots come out as a splash made with all of them has them. Before the first
    /// update, which would take the second slot for empty.
    void LoadLaterLogos();
    /// Advances the current logo; at the end (or at an empty slot), asks the frame manager to
    /// remove and delete the splash and calls onFinished.
    OBResultEnum OnUpdate(float dt) override;
    /// Draws the current logo at the top left of the virtual screen, at its opacity.
    OBResultEnum OnPreDraw(render::Graphics* graphics, layer::Layer* layer) override;

    /// The current logo's opacity: rising to 1 over the first 0.5 s, falling to 0 over the last.
    float GetAlpha() const;
    /// The index of the logo shown (kSlotCount once past the last slot).
    int GetIndex() const { return mIndex; }
    /// The picture in slot (0..4), or null when the slot is empty.
    render::Image* GetLogo(int slot) const { return mLogos[static_cast<std::size_t>(slot)].get(); }

private:
    /// Reads "logo/logo.ini" and loads its pictures into the slots from first to before end.
    void LoadLogos(int first, int end);
    /// Loads the names of one section into the slots from first to before end (the section's
    /// first name goes to the first slot).
    void LoadSection(const std::string& section, int first, int end);

    std::function<void()> mOnFinished;
    float mElapsed = 0.0f;
    int mIndex = 0;
    std::array<std::unique_ptr<render::Image>, kSlotCount> mLogos;
    bool mFinished = false;
};
