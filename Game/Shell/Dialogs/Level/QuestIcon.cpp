#include "Game/Shell/Dialogs/Level/QuestIcon.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Layer/ImageLayer.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Panels/QuestIconName.h"

gui::LayoutLayer<layer::ImageLayer> GetQuestIcon(file::ImageContainer* icons, int kind)
{
    const wchar_t* name = QuestIconName(kind);
    if (icons == nullptr || name == nullptr)
        return {};
    return gui::CreateImageLayer(icons, name, nullptr);
}
