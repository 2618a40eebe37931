#pragma once

#include "Core/Base/Result.h"
#include "Core/Widget/BaseBoard.h"
#include "Tests/Support/WindowRender.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace layer
{
class ImageLayer;
}

namespace render
{
class Render;
}

namespace widget
{
class FrameManager;
}

namespace test
{

/// A screen made of pictures of a layout, each where the layout has it.
class PictureBoard : public widget::BaseBoard
{
public:
    /// The pictures names of the layout at path, in that order.
    PictureBoard(const std::wstring& path, const std::vector<std::wstring>& names);
    /// The pictures go with the board.
    ~PictureBoard() override;

private:
    std::vector<std::unique_ptr<layer::ImageLayer>> mPictures;
};

/// The game's frames drawn through the whole road (the Direct3D stand-in in an offscreen window
/// of 1024 × 768) and read back, for the tests that look at the dialogs and leave their pictures
/// in the tests' build folder for a person to look at.
class ReadBackScreen
{
public:
    static constexpr unsigned kWidth = 1024;
    static constexpr unsigned kHeight = 768;

    /// Opens the window and starts its render; OB_FAIL when either fails.
    OBResultEnum Start() { return mScreen.Start(kWidth, kHeight); }
    /// The render, for the fonts and the effects; null before Start.
    render::Render* GetRender() const;
    /// Draws frames' frames over a sky blue and reads the frame back (test failures when it
    /// cannot).
    SurfacePixels Draw(widget::FrameManager& frames);
    /// Draws as Draw does and writes the frame as the PNG name (as "options_dialog.png") into the
    /// tests' output folder.
    SurfacePixels Shoot(widget::FrameManager& frames, const std::string& name);

    /// The middle of the layout element name of the layout at path, as "x y"; empty without one.
    static std::string Middle(const std::wstring& path, const std::wstring& name);
    /// The brightness (sum of red, green and blue) of a pixel.
    static unsigned Brightness(std::uint32_t pixel);

private:
    WindowRender mScreen;
};

/// A shell test (Base: ShellFixture or one derived from it) that looks at what it draws: the
/// screen started, the fonts and effects loaded through its render, the game's dialog effects.
/// The application (with the dialogs' pictures) goes before the screen's render.
template <typename Base>
class ReadBackFixture : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        ASSERT_EQ(mScreen.Start(), OB_OK);
        this->UseRender(mScreen.GetRender());
        this->UseGameEffects();
    }

    ReadBackScreen mScreen;
};

} // namespace test
