#include "Tools/DataGen/SceneModule.h"

#include "Tools/DataGen/BackgroundArt.h"
#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/Style.h"
#include "Tools/SceneWriter/MeshLibraryWriter.h"
#include "Tools/SceneWriter/SceneWriter.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace datagen
{

namespace
{

using scenewriter::Constant;
using scenewriter::EnvelopeDesc;
using scenewriter::Key;
using scenewriter::MeshLibraryDesc;
using scenewriter::SceneDesc;
using scenewriter::SceneObjectDesc;
using Channel = SceneObjectDesc::Channel;

constexpr float kHalfWidth = BackgroundArt::kWidth / 2.0f;
constexpr float kHalfHeight = BackgroundArt::kHeight / 2.0f;
constexpr float kBackgroundLength = 120.0f; // seconds; the motions repeat on their own

std::string Bytes(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

/// An envelope following f over 0..duration in steps straight spans, holding its end values.
EnvelopeDesc Sampled(const std::function<float(float)>& f, float duration, int steps)
{
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i <= steps; ++i)
    {
        const float t = duration * static_cast<float>(i) / static_cast<float>(steps);
        points.emplace_back(t, f(static_cast<float>(i) / static_cast<float>(steps)));
    }
    return scenewriter::Linear(points);
}

/// A smooth swing between a and b and back, every period seconds, for ever.
EnvelopeDesc Swing(float a, float b, float period)
{
    EnvelopeDesc envelope;
    envelope.keys = {Key(0, a, animation::SHAPE_TCB), Key(period / 2, b, animation::SHAPE_TCB)};
    envelope.pre = envelope.post = scenewriter::BEHAVIOUR_OSCILLATE;
    return envelope;
}

/// A steady drift from a to b every period seconds, starting at phase (0..1) of the way.
EnvelopeDesc Drift(float a, float b, float period, float phase)
{
    EnvelopeDesc envelope;
    envelope.keys = {Key(-phase * period, a), Key((1 - phase) * period, b)};
    envelope.pre = envelope.post = scenewriter::BEHAVIOUR_REPEAT;
    return envelope;
}

/// Ease-out with a small overshoot: 0 to 1.
float EaseOutBack(float t)
{
    const float c = 1.5f;
    const float u = t - 1.0f;
    return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
}

float EaseOutSine(float t)
{
    return std::sin(t * std::numbers::pi_v<float> / 2.0f);
}

/// An object showing mesh of library at (x, y, z).
SceneObjectDesc Shown(const std::string& name, const std::string& library, const std::string& mesh, float x, float y,
                      float z)
{
    SceneObjectDesc object(name);
    object.library = library;
    object.mesh = mesh;
    object.channels[Channel::POSITION_X] = Constant(x);
    object.channels[Channel::POSITION_Y] = Constant(y);
    object.channels[Channel::POSITION_Z] = Constant(z);
    return object;
}

void ScaleBoth(SceneObjectDesc& object, const EnvelopeDesc& scale)
{
    object.channels[Channel::SCALE_X] = scale;
    object.channels[Channel::SCALE_Y] = scale;
}

// ---- backgrounds ------------------------------------------------------------------------------

bool MakeBackground(DataSet& set, int chapter)
{
    const std::string c = std::to_string(chapter);
    const std::string library = "bg" + c;
    const std::string sparkles = BackgroundArt::Sparkles(chapter);
    const std::pair<std::string, std::string> pictures[] = {
        {"bg" + c + "_sky.png", BackgroundArt::Sky(chapter)},
        {"bg" + c + "_far.png", BackgroundArt::Far(chapter)},
        {"bg" + c + "_near.png", BackgroundArt::Near(chapter)},
    };
    for (const auto& [file, png] : pictures)
    {
        if (png.empty())
            return set.Fail("data/scene/images/" + file, "cannot be drawn");
        if (!set.Write("data/scene/images/" + file, png))
            return false;
    }
    if (!sparkles.empty() && !set.Write("data/scene/images/bg" + c + "_sparkles.png", sparkles))
        return false;

    // The plates, centred on the scene's origin (the screen's centre); the far layer is a little
    // wider than the screen so that its sway never shows an edge.
    MeshLibraryDesc meshes;
    scenewriter::AddQuad(meshes, "sky", "bg" + c + "_sky.png", -kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight);
    scenewriter::AddQuad(meshes, "far", "bg" + c + "_far.png", -kHalfWidth - 20,
                         kHalfHeight - BackgroundArt::kFarHeight, kHalfWidth + 20, kHalfHeight);
    scenewriter::AddQuad(meshes, "near", "bg" + c + "_near.png", -kHalfWidth, kHalfHeight - BackgroundArt::kNearHeight,
                         kHalfWidth, kHalfHeight);
    scenewriter::AddQuad(meshes, "cloud", "cloud.png", -160, -80, 160, 80);
    scenewriter::AddQuad(meshes, "glow", "glow.png", -128, -128, 128, 128);
    if (!sparkles.empty())
        scenewriter::AddQuad(meshes, "sparkles", "bg" + c + "_sparkles.png", -kHalfWidth, -kHalfHeight, kHalfWidth,
                             kHalfHeight);

    SceneDesc scene;
    scene.end = kBackgroundLength;
    scene.objects.push_back(Shown("sky", library, "sky", 0, 0, -10));
    const float sun[8][2] = {{230, 130},  {300, 90},  {1080, 140}, {250, 200},
                             {1000, 170}, {220, 120}, {1050, 130}, {700, 150}};
    SceneObjectDesc glow =
        Shown("sun", library, "glow", sun[chapter - 1][0] - kHalfWidth, sun[chapter - 1][1] - kHalfHeight, -9.5f);
    glow.additive = 1;
    glow.channels[Channel::DISSOLVE] = Constant(0.7f);
    ScaleBoth(glow, Swing(1.0f, 1.25f, 6.0f));
    scene.objects.push_back(glow);
    if (BackgroundArt::HasClouds(chapter))
    {
        const float clouds[3][4] = {{-250, 1.2f, 95, 0.3f}, {-170, 0.8f, 130, 0.75f}, {-310, 0.6f, 160, 0.1f}};
        for (int i = 0; i < 3; ++i)
        {
            SceneObjectDesc cloud =
                Shown("cloud" + std::to_string(i + 1), library, "cloud", 0, clouds[i][0], -9.0f + 0.1f * i);
            cloud.channels[Channel::POSITION_X] =
                Drift(-kHalfWidth - 220, kHalfWidth + 220, clouds[i][2], clouds[i][3]);
            ScaleBoth(cloud, Constant(clouds[i][1]));
            cloud.channels[Channel::DISSOLVE] = Constant(0.1f + 0.15f * i);
            scene.objects.push_back(cloud);
        }
    }
    SceneObjectDesc far = Shown("far", library, "far", 0, 0, -8);
    far.channels[Channel::POSITION_X] = Swing(-12, 12, 28);
    scene.objects.push_back(far);
    if (!sparkles.empty() && chapter == 6)
    {
        // Snow: two copies of the plate falling one above the other, seamlessly.
        for (int i = 0; i < 2; ++i)
        {
            SceneObjectDesc snow = Shown("snow" + std::to_string(i + 1), library, "sparkles", 0, 0, -7.5f);
            snow.additive = 1;
            snow.channels[Channel::POSITION_Y] =
                Drift(-BackgroundArt::kHeight * (1.0f - i), BackgroundArt::kHeight * static_cast<float>(i), 24, 0);
            scene.objects.push_back(snow);
        }
    }
    else if (!sparkles.empty())
    {
        SceneObjectDesc twinkle = Shown("sparkles", library, "sparkles", 0, 0, -7.5f);
        twinkle.additive = 1;
        twinkle.channels[Channel::DISSOLVE] = Swing(0.15f, 0.75f, 3.0f);
        scene.objects.push_back(twinkle);
    }
    scene.objects.push_back(Shown("near", library, "near", 0, 0, -7));
    return set.Write("data/scene/" + library + ".lib", Bytes(scenewriter::WriteMeshLibrary(meshes))) &&
           set.Write("data/scene/" + c + "_bg.scn", Bytes(scenewriter::WriteScene(scene)));
}

// ---- lightning strips -------------------------------------------------------------------------

bool MakeLightning(DataSet& set)
{
    MeshLibraryDesc meshes;
    for (int n = 2; n <= 7; ++n)
    {
        const float length = style::kCellPitch * static_cast<float>(n - 1);
        scenewriter::AddQuad(meshes, "bolt" + std::to_string(n) + "_a", "bolt_a.png", 0, -26, length, 26);
        scenewriter::AddQuad(meshes, "bolt" + std::to_string(n) + "_b", "bolt_b.png", 0, -26, length, 26);
    }
    scenewriter::AddQuad(meshes, "spark", "glow.png", -44, -44, 44, 44);
    if (!set.Write("data/scene/la.lib", Bytes(scenewriter::WriteMeshLibrary(meshes))))
        return false;
    // Two bolts flickering in turns, and a spark where they start; a second of it, repeating.
    const auto flicker = [](float offset)
    {
        EnvelopeDesc envelope;
        envelope.keys = {Key(0, offset), Key(0.06f, 1 - offset, animation::SHAPE_STEPPED),
                         Key(0.1f, offset, animation::SHAPE_STEPPED), Key(0.17f, 1 - offset, animation::SHAPE_STEPPED),
                         Key(0.22f, offset, animation::SHAPE_STEPPED)};
        envelope.pre = envelope.post = scenewriter::BEHAVIOUR_REPEAT;
        return envelope;
    };
    for (int n = 2; n <= 7; ++n)
    {
        const std::string number = std::to_string(n);
        SceneDesc scene;
        scene.end = 1.0f;
        SceneObjectDesc a = Shown("bolt_a", "la", "bolt" + number + "_a", 0, 0, -1);
        a.additive = 1;
        a.channels[Channel::DISSOLVE] = flicker(0.0f);
        SceneObjectDesc b = Shown("bolt_b", "la", "bolt" + number + "_b", 0, 0, -1);
        b.additive = 1;
        b.channels[Channel::DISSOLVE] = flicker(0.7f);
        SceneObjectDesc spark = Shown("spark", "la", "spark", 0, 0, -1);
        spark.additive = 1;
        ScaleBoth(spark, Swing(0.8f, 1.2f, 0.16f));
        scene.objects = {a, b, spark};
        if (!set.Write("data/scene/" + number + "_la.scn", Bytes(scenewriter::WriteScene(scene))))
            return false;
    }
    return true;
}

// ---- panels, messages, easing, dialogs --------------------------------------------------------

/// A one-object scene whose object (no mesh) slides in along x from `from` to rest at 0.
SceneDesc Slide(const std::string& name, float from, float seconds)
{
    SceneDesc scene;
    scene.end = seconds;
    SceneObjectDesc object(name);
    object.channels[Channel::POSITION_X] =
        Sampled([from](float t) { return from * (1.0f - EaseOutBack(t)); }, seconds, 12);
    object.channels[Channel::POSITION_X].keys.back().value = 0.0f;
    scene.objects = {object};
    return scene;
}

SceneDesc Message()
{
    SceneDesc scene;
    scene.end = 2.0f;
    SceneObjectDesc object("message");
    object.channels[Channel::POSITION_X] = Constant(style::kMessageX);
    object.channels[Channel::POSITION_Y] = scenewriter::Linear({{0, style::kMessageY + 20},
                                                                {0.4f, style::kMessageY},
                                                                {1.6f, style::kMessageY - 6},
                                                                {2.0f, style::kMessageY - 30}});
    ScaleBoth(object, scenewriter::Linear({{0, 0.3f}, {0.25f, 1.12f}, {0.4f, 1.0f}, {1.6f, 1.03f}, {2.0f, 1.15f}}));
    object.channels[Channel::DISSOLVE] = scenewriter::Linear({{0, 1}, {0.2f, 0}, {1.6f, 0}, {2.0f, 1}});
    scene.objects = {object};
    return scene;
}

SceneDesc Easing()
{
    SceneDesc scene;
    scene.end = 1.0f;
    SceneObjectDesc first("phase_1");
    first.channels[Channel::POSITION_X] = Sampled([](float t) { return 1.0f - EaseOutBack(t); }, 1.0f, 16);
    SceneObjectDesc rest("phase_2");
    rest.channels[Channel::POSITION_X] = Sampled([](float t) { return 1.0f - EaseOutSine(t); }, 1.0f, 16);
    for (SceneObjectDesc* object : {&first, &rest})
        object->channels[Channel::POSITION_X].keys.back().value = 0.0f;
    scene.objects = {first, rest};
    return scene;
}

/// A dialog's zoom about the screen's centre: scale s(t) with the position that keeps the centre
/// in place (scaling happens about the top-left), and a fade.
SceneDesc DialogZoom(const std::function<float(float)>& scale, const std::function<float(float)>& dissolve,
                     float seconds)
{
    SceneDesc scene;
    scene.end = seconds;
    SceneObjectDesc object("dialog");
    ScaleBoth(object, Sampled(scale, seconds, 10));
    object.channels[Channel::POSITION_X] = Sampled([&](float t) { return 512.0f * (1.0f - scale(t)); }, seconds, 10);
    object.channels[Channel::POSITION_Y] = Sampled([&](float t) { return 384.0f * (1.0f - scale(t)); }, seconds, 10);
    object.channels[Channel::DISSOLVE] = Sampled(dissolve, seconds, 10);
    scene.objects = {object};
    return scene;
}

bool MakeInterfaceScenes(DataSet& set)
{
    const DialogEffect effect = SceneModule::DialogEffectScenes();
    const SceneDesc show = DialogZoom([](float t) { return t >= 1.0f ? 1.0f : 0.82f + 0.18f * EaseOutBack(t); },
                                      [](float t) { return std::max(0.0f, 1.0f - 2.5f * t); }, 0.35f);
    const SceneDesc hide = DialogZoom([](float t) { return 1.0f - 0.12f * t * t; }, [](float t) { return t; }, 0.25f);
    return set.Write("data/scene/l_move.scn", Bytes(scenewriter::WriteScene(Slide("panels", -720, 0.6f)))) &&
           set.Write("data/scene/r_move.scn", Bytes(scenewriter::WriteScene(Slide("panels", 720, 0.5f)))) &&
           set.Write("data/scene/text_move.scn", Bytes(scenewriter::WriteScene(Message()))) &&
           set.Write("data/scene/start_level.scn", Bytes(scenewriter::WriteScene(Easing()))) &&
           set.Write(effect.show, Bytes(scenewriter::WriteScene(show))) &&
           set.Write(effect.hide, Bytes(scenewriter::WriteScene(hide)));
}

} // namespace

DialogEffect SceneModule::DialogEffectScenes()
{
    return {"dialog", "data/scene/dialog_show.scn", "data/scene/dialog_hide.scn"};
}

bool SceneModule::Make(DataSet& set)
{
    const std::pair<const char*, std::string> shared[] = {
        {"cloud.png", BackgroundArt::Cloud()},
        {"glow.png", BackgroundArt::Glow()},
        {"bolt_a.png", BackgroundArt::Bolt(0)},
        {"bolt_b.png", BackgroundArt::Bolt(1)},
    };
    for (const auto& [file, png] : shared)
    {
        if (png.empty())
            return set.Fail(std::string("data/scene/images/") + file, "cannot be drawn");
        if (!set.Write(std::string("data/scene/images/") + file, png))
            return false;
    }
    for (int chapter = 1; chapter <= BackgroundArt::kChapters; ++chapter)
    {
        if (!MakeBackground(set, chapter))
            return false;
    }
    return MakeLightning(set) && MakeInterfaceScenes(set);
}

} // namespace datagen
