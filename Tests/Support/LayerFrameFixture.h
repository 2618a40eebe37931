#pragma once

#include "Core/Layer/Layer.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/SceneAssets.h"
#include "Tests/Support/WindowRender.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace test
{

/// A layer tree drawn whole through a RenderDX9 in a window of the Win32 stand-in and read
/// back: a test adds its layers under mRoot (each kind of layer where the others leave room),
/// draws a frame and checks pixels of the back buffer. The pictures, font and effect of
/// SceneAssets are loaded; the frame is kWidth × kHeight, cleared to kBackground.
class LayerFrameFixture : public DiskFixture
{
public:                                                      // tables of frame elements build with the fixture's assets
    static constexpr unsigned kWidth = 128;                  ///< pixels across
    static constexpr unsigned kHeight = 96;                  ///< pixels down
    static constexpr std::uint32_t kBackground = 0xFF3F3F3F; ///< (0.25, 0.25, 0.25)

    /// The window, the render and the assets.
    void SetUp() override;
    /// Deletes mRoot's subtree, releases the assets, then closes the render and the window.
    void TearDown() override;

    /// One frame: clears to kBackground, draws mRoot, presents and reads the back buffer into
    /// mFrame. OB_FAIL when a step fails.
    OBResultEnum DrawFrame();
    /// One frame as DrawFrame, drawn by draw instead of mRoot; draw's error is returned.
    OBResultEnum DrawFrame(const std::function<OBResultEnum(render::Graphics*)>& draw);
    /// Expects pixel (x, y) of mFrame to be colour (each channel within tolerance); what names
    /// the element that put it there.
    void ExpectPixel(unsigned x, unsigned y, std::uint32_t colour, int tolerance, const char* what) const;
    /// Writes mFrame as the PNG file name in folder (for a person to look at).
    void SaveFrame(const std::filesystem::path& folder, const char* name) const;

    /// A shared handle to the assets' font, for text layers.
    static resource::ResourcePtr FontHandle();

    std::unique_ptr<WindowRender> mScreen;
    SceneAssets mAssets;
    layer::Layer mRoot;   ///< the tree drawn; its subtree is deleted at TearDown
    SurfacePixels mFrame; ///< the last frame drawn
};

} // namespace test
