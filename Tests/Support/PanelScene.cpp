#include "Tests/Support/PanelScene.h"

#include "Core/Layer/Layer.h"

namespace test
{

PanelScene::PanelScene(float panelX, float panelY)
{
    p.GetLayer()->SetPosition({panelX, panelY, 0});
    b.GetLayer()->SetPosition({10, 10, 0});
    k.GetLayer()->SetPosition({50, 10, 0});
    k.CaptureOnPress(true);
    frame.AttachChild(&p);
    p.AttachChild(&b);
    p.AttachChild(&k);
    manager.ShowFrame(&frame, false, false, false);
    journal.clear();
}

PanelScene::~PanelScene()
{
    manager.RemoveAllFrames(false, false);
}

JournalWidget* PanelScene::Named(const std::string& name)
{
    for (JournalWidget* widget : {&p, &b, &k})
    {
        if (widget->Name() == name)
            return widget;
    }
    return nullptr;
}

} // namespace test
