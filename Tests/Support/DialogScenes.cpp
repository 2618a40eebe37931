#include "Tests/Support/DialogScenes.h"

#include "Core/Widget/DialogEffectsManager.h"
#include "Tests/Support/SceneFixtures.h"
#include "Tests/Support/TempFolder.h"

#include <tinyxml2.h>

namespace test
{

namespace
{

using scenewriter::SceneObjectDesc;

/// A scene of one object from 0 to end seconds: x from x0 to x1, y 20, dissolve from d0 to d1.
scenewriter::SceneDesc Slide(float end, float x0, float x1, float d0, float d1)
{
    SceneObjectDesc object("dialog");
    object.channels[SceneObjectDesc::POSITION_X] = scenewriter::Linear({{0.0f, x0}, {end, x1}});
    object.channels[SceneObjectDesc::POSITION_Y] = scenewriter::Constant(20.0f);
    object.channels[SceneObjectDesc::DISSOLVE] = scenewriter::Linear({{0.0f, d0}, {end, d1}});
    scenewriter::SceneDesc scene;
    scene.end = end;
    scene.objects.push_back(object);
    return scene;
}

} // namespace

void WriteDialogScenes(const TempFolder& folder)
{
    const scenewriter::SceneDesc show = Slide(1.0f, 100.0f, 0.0f, 1.0f, 0.0f);
    WriteSceneFile(folder, kShowScene, show);
    WriteSceneFile(folder, kHideScene, Slide(0.5f, 0.0f, -100.0f, 0.0f, 1.0f));
    scenewriter::SceneDesc two = show;
    two.objects.emplace_back("second");
    WriteSceneFile(folder, kTwoObjectScene, two);
}

OBResultEnum LoadDialogEffects(const std::string& xml)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.c_str()) != tinyxml2::XML_SUCCESS)
        return OB_FAIL;
    return widget::DialogEffectsManager::Instance()->Load(document.RootElement());
}

} // namespace test
