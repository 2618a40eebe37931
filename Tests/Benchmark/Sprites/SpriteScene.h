#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench
{

/// Width and height of every window of the comparison, in pixels.
constexpr int kWindowWidth = 800;
/// See kWindowWidth.
constexpr int kWindowHeight = 600;
/// The colour every frame is cleared to, 0xAARRGGBB.
constexpr std::uint32_t kBackground = 0xFF202830;

/// Where the sprites of a scene take their pictures from.
enum class PictureSource
{
    OneTexture,   ///< picture 0 only, one texture
    FourTextures, ///< pictures 0 to 3 in turn, one texture each
    Atlas,        ///< pictures 0 to 3 in turn, the quadrants of one texture
};

/// What the pictures of a scene look like.
enum class PictureLook
{
    Soft,   ///< a soft disc fading out towards the edge: every pixel blends
    Opaque, ///< the same disc shaded on an opaque square, as tiles and panels are
};

/// Where the sprites of a scene sit.
enum class Placement
{
    WholePixels,  ///< on whole pixels, unturned, at their size
    SubPixel,     ///< at fractions of a pixel, unturned, at their size
    TurnedScaled, ///< at fractions of a pixel, turned and scaled about their centres
};

/// One sprite of a frame: the top-left corner of its unturned, unscaled box in window pixels,
/// the picture it shows, and how far it is turned (clockwise on screen) and scaled about the
/// box's centre.
struct Sprite
{
    float x;            ///< left edge
    float y;            ///< top edge
    int picture;        ///< 0 to 3
    float angle = 0.0f; ///< radians
    float scale = 1.0f; ///< both ways

    /// Whether it is turned or scaled (and must be drawn as a general quad).
    bool Turned() const { return angle != 0.0f || scale != 1.0f; }
};

/// The four corners of a sprite of size pixels on screen, clockwise from its top left as the
/// picture shows it: x0, y0, x1, y1, ... (what every renderer draws for it).
void SpriteCorners(const Sprite& sprite, float size, float corners[8]);

/// Pixels of a square picture, 0xAARRGGBB, top row first.
struct PicturePixels
{
    int size = 0;                      ///< width and height
    std::vector<std::uint32_t> values; ///< size × size words
};

/// One scenario of the comparison: how many sprites a frame, their size and their pictures,
/// with the placements its frames cycle through (made once, so that placing costs no frame
/// anything, yet every frame differs from the one before).
class SpriteScene
{
public:
    /// Placements made up front; frames cycle through them.
    static constexpr int kLayouts = 4;
    /// The number of different pictures a scene draws from.
    static constexpr int kPictures = 4;

    /// count sprites of size × size pixels a frame from source placed by placement, looking like
    /// look, named name.
    SpriteScene(std::string name, int count, int size, PictureSource source,
                Placement placement = Placement::WholePixels, PictureLook look = PictureLook::Soft);

    /// The scenarios of the comparison, in order.
    static std::vector<SpriteScene> All();

    /// The sprites of frame (any number; placements repeat every kLayouts frames).
    const std::vector<Sprite>& Frame(int frame) const { return mLayouts[frame % kLayouts]; }
    /// Picture index's pixels (a disc, soft or on an opaque square, each picture in its own
    /// colour).
    PicturePixels Picture(int index) const;
    /// The atlas holding the four pictures: picture i at quadrant (i % 2, i / 2) of a texture of
    /// 2 × size pixels a side.
    PicturePixels AtlasPixels() const;

    /// The scenario's name for the table.
    const std::string& Name() const { return mName; }
    /// Sprites a frame.
    int Count() const { return mCount; }
    /// Sprite width and height in pixels.
    int Size() const { return mSize; }
    /// Where the pictures come from.
    PictureSource Source() const { return mSource; }
    /// Where the sprites sit.
    Placement Where() const { return mPlacement; }

private:
    std::string mName;
    int mCount;
    int mSize;
    PictureSource mSource;
    Placement mPlacement;
    PictureLook mLook;
    std::vector<std::vector<Sprite>> mLayouts;
};

} // namespace bench
