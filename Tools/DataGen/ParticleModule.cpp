#include "Tools/DataGen/ParticleModule.h"

#include "Tools/DataGen/Canvas.h"
#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/ParticleAtlas.h"
#include "Tools/DataGen/Style.h"

#include "Platform/Magic/Reader.h"
#include "Platform/Magic/Writer.h"

#include <cmath>
#include <numbers>

namespace datagen
{

namespace
{

using Frame = ParticleAtlas::Frame;

/// 0xAARRGGBB of a colour at opacity alpha.
std::uint32_t Argb(const Rgba& color, double alpha)
{
    return color.WithAlpha(alpha).ToArgb();
}

/// A particle type, built up field group by field group.
class Type
{
public:
    Type(Frame frame, bool additive, float rate, float life, float lifeSpread = 0.0f)
    {
        float rect[4];
        ParticleAtlas::Rect(frame, rect);
        mDesc.additive = additive;
        mDesc.u0 = rect[0];
        mDesc.v0 = rect[1];
        mDesc.u1 = rect[2];
        mDesc.v1 = rect[3];
        mDesc.rate = rate;
        mDesc.life = life;
        mDesc.lifeSpread = lifeSpread;
    }
    /// Speed (pixels a second) and direction (degrees clockwise from +x), each with a spread.
    Type& Move(float speed, float speedSpread, float direction, float directionSpread)
    {
        mDesc.speed = speed;
        mDesc.speedSpread = speedSpread;
        mDesc.direction = direction;
        mDesc.directionSpread = directionSpread;
        return *this;
    }
    /// Gravity, pixels a second squared.
    Type& Fall(float x, float y)
    {
        mDesc.gravityX = x;
        mDesc.gravityY = y;
        return *this;
    }
    /// Angle at birth and spin, each with a spread.
    Type& Turn(float angle, float angleSpread, float spin, float spinSpread)
    {
        mDesc.angle = angle;
        mDesc.angleSpread = angleSpread;
        mDesc.spin = spin;
        mDesc.spinSpread = spinSpread;
        return *this;
    }
    /// Sizes over life.
    Type& Size(std::vector<magic::SizeKey> keys)
    {
        mDesc.sizes = std::move(keys);
        return *this;
    }
    /// Colours over life.
    Type& Color(std::vector<magic::ColorKey> keys)
    {
        mDesc.colors = std::move(keys);
        return *this;
    }
    /// One colour fading in, holding and fading out at the given peak opacity.
    Type& Fade(const Rgba& color, double peak, float in = 0.15f, float out = 0.6f)
    {
        return Color(
            {{0.0f, Argb(color, 0.0)}, {in, Argb(color, peak)}, {out, Argb(color, peak)}, {1.0f, Argb(color, 0.0)}});
    }
    operator magic::ParticleTypeDesc() const { return mDesc; }

private:
    magic::ParticleTypeDesc mDesc;
};

/// An effect called name emitting for duration ms; a looping one starts at warm ms of its
/// timeline, with its particles already spread.
magic::EntryDesc Effect(const std::string& name, float duration, std::vector<magic::ParticleTypeDesc> types,
                        std::uint32_t seed, float warm = 0.0f)
{
    magic::EntryDesc entry;
    entry.name = name;
    entry.isEmitter = true;
    entry.emitter.seed = seed;
    entry.emitter.duration = duration;
    entry.emitter.interval1 = warm;
    entry.emitter.types = std::move(types);
    return entry;
}

magic::EntryDesc Folder(const std::string& name, std::vector<magic::EntryDesc> entries)
{
    magic::EntryDesc folder;
    folder.name = name;
    folder.entries = std::move(entries);
    return folder;
}

const Rgba kGold = style::kSun;

// ---- the main menu ----------------------------------------------------------------------------

std::vector<magic::EntryDesc> MenuEffects()
{
    // Clouds drift from the right across the whole sky (x 1000 to -171 at 20 pixels a second).
    const Type near = Type(Frame::Puff, false, 0.1f, 56000, 4000)
                          .Move(20, 4, 180, 7)
                          .Size({{0, 190}, {1, 250}})
                          .Fade(style::kWhite, 0.9, 0.08f, 0.88f);
    const Type far = Type(Frame::Puff, false, 0.08f, 56000, 4000)
                         .Move(16, 3, 182, 5)
                         .Size({{0, 110}, {1, 140}})
                         .Fade(Rgba::Hex(0xEAF6FF), 0.6, 0.08f, 0.9f);
    // Warm rays turning slowly from the sun in the top left, and its glow.
    const Type rays = Type(Frame::Ray, true, 1.2f, 7000, 1000)
                          .Turn(45, 30, 2, 3)
                          .Size({{0, 520}, {1, 620}})
                          .Fade(Rgba::Hex(0xFFE9A8), 0.22, 0.3f, 0.6f);
    const Type sun = Type(Frame::Glow, true, 0.6f, 5000)
                         .Size({{0, 260}, {0.5f, 300}, {1, 260}})
                         .Fade(Rgba::Hex(0xFFF3C4), 0.35, 0.3f, 0.7f);
    // Butterflies fluttering upwards and fireflies drifting.
    const Type butterflies = Type(Frame::Butterfly, false, 0.35f, 7000, 1500)
                                 .Move(38, 12, -90, 70)
                                 .Fall(0, 6)
                                 .Turn(0, 25, 0, 40)
                                 .Size({{0, 34}, {0.5f, 42}, {1, 34}})
                                 .Fade(style::kBlossom, 1.0, 0.1f, 0.85f);
    const Type fireflies = Type(Frame::Firefly, true, 3.0f, 4000, 1000)
                               .Move(22, 16, -90, 180)
                               .Fall(0, -6)
                               .Size({{0, 14}, {0.5f, 26}, {1, 10}})
                               .Fade(style::kFirefly, 0.9, 0.2f, 0.7f);
    return {
        Effect("clouds", 20000, {far, near}, 101),
        Effect("vol_a", 10000, {sun, rays}, 102, 8000),
        Effect("fly", 6000, {fireflies, butterflies}, 103, 5000),
    };
}

// ---- buttons, stars, sliders, dialogs ---------------------------------------------------------

/// A burst of sparkles and a widening ring: scale 1 for the play button, smaller for others.
std::vector<magic::ParticleTypeDesc> HoverBurst(float scale)
{
    const Type sparks = Type(Frame::Spark, true, 100 * scale, 650, 200)
                            .Move(150 * scale, 70, 0, 180)
                            .Fall(0, 160)
                            .Turn(0, 180, 0, 200)
                            .Size({{0, 26 * scale}, {1, 4}})
                            .Fade(kGold.Mix(style::kWhite, 0.4), 1.0, 0.05f, 0.5f);
    const Type ring =
        Type(Frame::Ring, true, 4, 500).Size({{0, 60 * scale}, {1, 220 * scale}}).Fade(style::kWhite, 0.7, 0.05f, 0.2f);
    const Type glow =
        Type(Frame::Glow, true, 4, 400).Size({{0, 120 * scale}, {1, 160 * scale}}).Fade(kGold, 0.45, 0.1f, 0.3f);
    return {glow, ring, sparks};
}

std::vector<magic::EntryDesc> InterfaceEffects()
{
    const Type starGlow = Type(Frame::Glow, true, 3, 1000).Size({{0, 70}, {1, 110}}).Fade(kGold, 0.55, 0.2f, 0.4f);
    const Type starSparks = Type(Frame::Star, true, 10, 800, 200)
                                .Move(50, 20, 0, 180)
                                .Turn(0, 180, 90, 60)
                                .Size({{0, 24}, {1, 0}})
                                .Fade(kGold.Mix(style::kWhite, 0.5), 1.0, 0.05f, 0.5f);
    const Type playRing = Type(Frame::Ring, true, 1.5f, 1500)
                              .Size({{0, 70}, {1, 170}})
                              .Fade(kGold.Mix(style::kWhite, 0.3), 0.55, 0.1f, 0.3f);
    const Type playSparks = Type(Frame::Spark, true, 8, 900, 300)
                                .Move(70, 25, -90, 70)
                                .Turn(0, 180, 0, 90)
                                .Size({{0, 26}, {1, 0}})
                                .Fade(style::kWhite, 1.0, 0.1f, 0.5f);
    const Type knob = Type(Frame::Spark, true, 20, 500, 150)
                          .Move(40, 20, 0, 180)
                          .Turn(0, 180, 0, 180)
                          .Size({{0, 18}, {1, 0}})
                          .Fade(style::kCream, 1.0, 0.1f, 0.5f);
    // Drawn over the upgrade's icon: faint enough to leave the picture readable, and short
    // enough to stay on the carousel's strip.
    const Type iconRays = Type(Frame::Ray, true, 1.5f, 3000, 500)
                              .Turn(0, 180, 25, 10)
                              .Size({{0, 170}, {1, 200}})
                              .Fade(Rgba::Hex(0xFFF0B3), 0.2, 0.3f, 0.6f);
    const Type iconGlow = Type(Frame::Glow, true, 1, 2000)
                              .Size({{0, 190}, {0.5f, 210}, {1, 190}})
                              .Fade(Rgba::Hex(0xFFF0B3), 0.12, 0.3f, 0.7f);
    return {
        Effect("btn_over_0", 250, HoverBurst(1.0f), 201),
        Effect("btn_over_1", 200, HoverBurst(0.7f), 202),
        Effect("btn_over_2", 1000, {starGlow}, 203, 900),
        Effect("star", 1000, {starSparks}, 204, 900),
        Effect("btn_ef_0", 2000, {playRing, playSparks}, 205, 1500),
        Effect("scroll", 1000, {knob}, 206, 500),
        Effect("bonus_lg", 3000, {iconGlow, iconRays}, 207, 2900),
    };
}

// ---- the board --------------------------------------------------------------------------------

std::vector<magic::EntryDesc> ChipEffects()
{
    struct ChipColor
    {
        const char* name;
        Rgba color;
    };
    const ChipColor colors[] = {{"red", style::kChipRed},
                                {"blue", style::kChipBlue},
                                {"green", style::kChipGreen},
                                {"yellow", style::kChipYellow}};
    std::vector<magic::EntryDesc> effects;
    std::uint32_t seed = 300;
    for (const ChipColor& chip : colors)
    {
        const Rgba light = chip.color.Mix(style::kWhite, 0.3);
        const std::string name = chip.name;
        // Idle: one big glint turning on the chip, and a few motes rising from it.
        const Type glint = Type(Frame::Flare, true, 2, 700)
                               .Turn(0, 20, 90, 0)
                               .Size({{0, 0}, {0.4f, 46}, {1, 0}})
                               .Fade(style::kWhite, 0.9, 0.2f, 0.5f);
        const Type motes = Type(Frame::Spark, true, 10, 800, 200)
                               .Move(25, 10, -90, 40)
                               .Turn(0, 180, 0, 120)
                               .Size({{0, 6}, {0.3f, 16}, {1, 0}})
                               .Fade(light, 0.9, 0.2f, 0.5f);
        const Type burst = Type(Frame::Spark, true, 70, 550, 150)
                               .Move(90, 40, 0, 180)
                               .Turn(0, 180, 0, 200)
                               .Size({{0, 20}, {1, 0}})
                               .Fade(light, 1.0, 0.05f, 0.4f);
        const Type pulse = Type(Frame::Glow, true, 4, 400).Size({{0, 50}, {1, 80}}).Fade(light, 0.5, 0.1f, 0.3f);
        const Type shards =
            Type(Frame::Shard, false, 140, 700, 150)
                .Move(160, 60, 0, 180)
                .Fall(0, 520)
                .Turn(0, 180, 0, 400)
                .Size({{0, 16}, {1, 8}})
                .Color({{0, Argb(light, 1.0)}, {0.6f, Argb(chip.color, 1.0)}, {1, Argb(chip.color, 0.0)}});
        const Type flash = Type(Frame::Glow, true, 20, 350).Size({{0, 70}, {1, 120}}).Fade(light, 0.8, 0.05f, 0.2f);
        const Type ring = Type(Frame::Ring, true, 10, 350).Size({{0, 30}, {1, 110}}).Fade(light, 0.8, 0.05f, 0.3f);
        const Type stars = Type(Frame::Star, true, 110, 600, 150)
                               .Move(110, 40, 0, 180)
                               .Fall(0, 140)
                               .Turn(0, 180, 0, 300)
                               .Size({{0, 22}, {1, 0}})
                               .Fade(light, 1.0, 0.05f, 0.5f);
        effects.push_back(Effect(name + "_t", 600, {glint, motes}, seed++));
        effects.push_back(Effect(name + "_t_fast", 300, {pulse, burst}, seed++));
        effects.push_back(Effect(name + "_crust_a", 100, {flash, ring, shards}, seed++));
        effects.push_back(Effect(name + "_crust_b", 100, {stars}, seed++));
    }
    return effects;
}

/// The blast of a bomb whose ring reaches reach (1..9): bigger and longer as it grows.
magic::EntryDesc Blast(int reach)
{
    const auto r = static_cast<float>(reach);
    const Type flash = Type(Frame::Glow, true, 10, 300)
                           .Size({{0, 80 + 30 * r}, {1, 160 + 60 * r}})
                           .Fade(Rgba::Hex(0xFFF4D6), 1.0, 0.05f, 0.2f);
    const Type shock = Type(Frame::Ring, true, 10, 500)
                           .Size({{0, 40}, {1, 120 + 70 * r}})
                           .Fade(style::kOrange.Mix(style::kWhite, 0.4), 0.9, 0.05f, 0.3f);
    const Type fire = Type(Frame::Flame, true, 140 + 40 * r, 650, 200)
                          .Move(110 + 45 * r, 50, 0, 180)
                          .Turn(0, 180, 0, 90)
                          .Size({{0, 30 + 4 * r}, {1, 8}})
                          .Color({{0, Argb(Rgba::Hex(0xFFF0B0), 1.0)},
                                  {0.3f, Argb(style::kOrange, 0.9)},
                                  {1, Argb(style::kBerry, 0.0)}});
    const Type smoke = Type(Frame::Smoke, false, 50 + 15 * r, 1100, 300)
                           .Move(50 + 20 * r, 25, 0, 180)
                           .Fall(0, -40)
                           .Turn(0, 180, 0, 40)
                           .Size({{0, 30 + 5 * r}, {1, 80 + 12 * r}})
                           .Fade(Rgba::Hex(0x8A8494), 0.55, 0.1f, 0.4f);
    const Type sparks = Type(Frame::Spark, true, 100 + 30 * r, 700, 200)
                            .Move(200 + 60 * r, 80, 0, 180)
                            .Fall(0, 300)
                            .Size({{0, 12}, {1, 2}})
                            .Fade(kGold.Mix(style::kWhite, 0.4), 1.0, 0.02f, 0.6f);
    return Effect("blow_0" + std::to_string(reach), 100, {smoke, flash, shock, fire, sparks},
                  400 + static_cast<std::uint32_t>(reach));
}

std::vector<magic::EntryDesc> BonusEffects()
{
    std::vector<magic::EntryDesc> effects;
    const Type bonusSparkle = Type(Frame::Star, true, 8, 900, 200)
                                  .Move(30, 10, 0, 180)
                                  .Turn(0, 180, 120, 60)
                                  .Size({{0, 0}, {0.3f, 22}, {1, 0}})
                                  .Fade(kGold.Mix(style::kWhite, 0.5), 1.0, 0.1f, 0.6f);
    const Type bonusHalo =
        Type(Frame::Glow, true, 2, 1000).Size({{0, 70}, {0.5f, 90}, {1, 70}}).Fade(kGold, 0.35, 0.3f, 0.7f);
    effects.push_back(Effect("bonus_sp", 1000, {bonusHalo, bonusSparkle}, 501, 900));
    for (int reach = 1; reach <= 9; ++reach)
        effects.push_back(Blast(reach));
    const Type trail = Type(Frame::Flame, true, 70, 420, 100)
                           .Move(15, 10, 0, 180)
                           .Turn(0, 180, 0, 60)
                           .Size({{0, 34}, {1, 6}})
                           .Color({{0, Argb(Rgba::Hex(0xFFF6C0), 1.0)},
                                   {0.35f, Argb(style::kOrange, 0.85)},
                                   {1, Argb(style::kBerry, 0.0)}});
    const Type core =
        Type(Frame::Glow, true, 25, 200).Size({{0, 46}, {1, 30}}).Fade(Rgba::Hex(0xFFFBE6), 0.9, 0.1f, 0.5f);
    effects.push_back(Effect("meteor", 1000, {trail, core}, 502));
    const Type zapFlash = Type(Frame::Flare, true, 20, 300)
                              .Turn(0, 45, 0, 0)
                              .Size({{0, 60}, {1, 110}})
                              .Fade(style::kElectric, 1.0, 0.05f, 0.2f);
    const Type zapRing =
        Type(Frame::Ring, true, 10, 400).Size({{0, 20}, {1, 110}}).Fade(style::kElectric, 0.8, 0.05f, 0.3f);
    const Type zapSparks = Type(Frame::Bolt, true, 110, 350, 100)
                               .Move(200, 80, 0, 180)
                               .Turn(0, 180, 0, 0)
                               .Size({{0, 32}, {1, 8}})
                               .Fade(style::kElectric.Mix(style::kWhite, 0.4), 1.0, 0.02f, 0.5f);
    effects.push_back(Effect("la_target2", 100, {zapFlash, zapRing, zapSparks}, 503));
    const Type goldRing = Type(Frame::Ring, true, 10, 500).Size({{0, 20}, {1, 120}}).Fade(kGold, 0.9, 0.05f, 0.3f);
    const Type goldStars = Type(Frame::Star, true, 120, 700, 200)
                               .Move(110, 40, 0, 180)
                               .Fall(0, 150)
                               .Turn(0, 180, 0, 300)
                               .Size({{0, 24}, {1, 0}})
                               .Fade(kGold.Mix(style::kWhite, 0.4), 1.0, 0.02f, 0.6f);
    effects.push_back(Effect("la_target_3", 100, {goldRing, goldStars}, 504));
    const Type squareRing =
        Type(Frame::Ring, true, 10, 350).Size({{0, 10}, {1, 60}}).Fade(style::kWhite, 0.8, 0.05f, 0.3f);
    const Type squareSparks = Type(Frame::Spark, true, 80, 400, 100)
                                  .Move(70, 25, 0, 180)
                                  .Size({{0, 16}, {1, 0}})
                                  .Fade(style::kCream, 1.0, 0.05f, 0.5f);
    effects.push_back(Effect("sq_01", 100, {squareRing, squareSparks}, 505));
    return effects;
}

// ---- messages, time line, slot machine --------------------------------------------------------

std::vector<magic::EntryDesc> PanelEffects()
{
    const Type swirl = Type(Frame::Puff, false, 7, 1200, 300)
                           .Move(45, 20, 0, 180)
                           .Turn(0, 180, 0, 60)
                           .Size({{0, 60}, {1, 130}})
                           .Fade(style::kCream, 0.45, 0.2f, 0.5f);
    const Type glitter = Type(Frame::Spark, true, 10, 800, 200)
                             .Move(80, 30, 0, 180)
                             .Turn(0, 180, 0, 180)
                             .Size({{0, 20}, {1, 0}})
                             .Fade(kGold.Mix(style::kWhite, 0.5), 1.0, 0.1f, 0.5f);
    const Type bubbles = Type(Frame::Bubble, false, 8, 1000, 300)
                             .Move(35, 10, -90, 15)
                             .Size({{0, 8}, {0.5f, 14}, {1, 8}})
                             .Fade(style::kWhite, 0.8, 0.1f, 0.7f);
    const Type coins = Type(Frame::Star, true, 22, 1300, 300)
                           .Move(220, 70, -90, 45)
                           .Fall(0, 420)
                           .Turn(0, 180, 0, 360)
                           .Size({{0, 26}, {1, 14}})
                           .Fade(kGold, 1.0, 0.02f, 0.75f);
    const Type flash = Type(Frame::Flare, true, 6, 500)
                           .Turn(0, 45, 40, 0)
                           .Size({{0, 30}, {0.3f, 80}, {1, 50}})
                           .Fade(style::kWhite, 0.9, 0.1f, 0.3f);
    const Type twinkle = Type(Frame::Star, true, 3, 1000, 200)
                             .Move(25, 10, 0, 180)
                             .Turn(0, 180, 90, 30)
                             .Size({{0, 0}, {0.4f, 30}, {1, 0}})
                             .Fade(kGold.Mix(style::kWhite, 0.5), 1.0, 0.1f, 0.6f);
    return {
        Effect("sshh", 1500, {swirl, glitter}, 601, 1200),
        Effect("scroll_t1", 1500, {bubbles}, 602, 1000),
        Effect("slot", 1000, {coins}, 603),
        Effect("slot_flash", 500, {flash}, 604),
        Effect("flash_00", 1500, {twinkle}, 605, 1000),
    };
}

/// The lightning strip: a 2 × 2 grid of quadrants (end piece, two straight pieces, two layers
/// of a corner), a bright core in a blue glow on transparent black, for additive drawing.
std::string LightningStrip()
{
    constexpr int kSize = 256;
    constexpr double q = kSize / 2.0;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.Cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A jagged polyline between two points, the same zigzag every time for one seed.
    const auto bolt = [&](double x0, double y0, double x1, double y1, int seed, double jitter)
    {
        const int steps = 7;
        cairo_move_to(cr, x0, y0);
        const double nx = -(y1 - y0), ny = x1 - x0;
        const double length = std::hypot(nx, ny);
        for (int i = 1; i < steps; ++i)
        {
            const double t = static_cast<double>(i) / steps;
            const double offset = jitter * std::sin(seed * 12.9898 + i * 78.233);
            cairo_line_to(cr, x0 + (x1 - x0) * t + nx / length * offset, y0 + (y1 - y0) * t + ny / length * offset);
        }
        cairo_line_to(cr, x1, y1);
    };
    const auto stroke = [&](auto path)
    {
        for (const auto& [width, color] : {std::pair{16.0, style::kElectric.WithAlpha(0.25)},
                                           {8.0, style::kElectric.WithAlpha(0.6)},
                                           {3.0, style::kWhite}})
        {
            path();
            canvas.SetColor(color);
            cairo_set_line_width(cr, width);
            cairo_stroke(cr);
        }
    };
    // Top left: the path's end, from the centre to the right edge, with a spark at the centre.
    canvas.Glow(q / 2, q / 2, 26, style::kElectric.WithAlpha(0.8));
    stroke([&] { bolt(q / 2, q / 2, q, q / 2, 1, 6); });
    // Top right: two straight pieces a quarter wide each.
    stroke([&] { bolt(q, q / 2, q + q / 2, q / 2, 2, 5); });
    stroke([&] { bolt(q + q / 2, q / 2, kSize, q / 2, 3, 5); });
    // Bottom: two layers of a corner joining the right edge's middle and the bottom edge's middle.
    stroke([&] { bolt(q, q + q / 2, q / 2, kSize, 4, 7); });
    stroke([&] { bolt(kSize, q + q / 2, q + q / 2, kSize, 5, 9); });
    return canvas.EncodePng();
}

} // namespace

magic::LibraryDesc ParticleModule::Library()
{
    magic::LibraryDesc library;
    library.atlases = {"particles.png"};
    library.entries = {Folder("menu", MenuEffects()), Folder("interface", InterfaceEffects()),
                       Folder("chips", ChipEffects()), Folder("bonuses", BonusEffects()),
                       Folder("panels", PanelEffects())};
    return library;
}

std::vector<std::string> ParticleModule::EffectNames()
{
    std::vector<std::string> names;
    for (const magic::EntryDesc& folder : Library().entries)
    {
        for (const magic::EntryDesc& effect : folder.entries)
            names.push_back(effect.name);
    }
    return names;
}

bool ParticleModule::Make(DataSet& set)
{
    const std::vector<std::uint8_t> library = magic::WriteParticleFile(Library());
    if (library.empty())
        return set.Fail("data/fx/fx2.ptc", "the particle writer refused the library");
    // The writer takes values as given: the library's own reader says whether the game accepts them.
    magic::Reader reader(library.data(), library.size());
    magic::LibraryDesc check;
    if (!reader.Read(check))
        return set.Fail("data/fx/fx2.ptc", "the particle library rejects it: " + reader.Error());
    const std::string atlas = ParticleAtlas::Draw();
    const std::string lightning = LightningStrip();
    if (atlas.empty() || lightning.empty())
        return set.Fail("data/fx", "a picture cannot be drawn");
    return set.Write("data/fx/fx2.ptc", std::string(library.begin(), library.end())) &&
           set.Write("data/fx/particles.png", atlas) && set.Write("data/fx/lightning.png", lightning);
}

} // namespace datagen
