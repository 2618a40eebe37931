#include "Game/Match3/Field/GameCursor.h"

#include "Core/Base/LogSite.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Framework/GuiDefaults.h"
#include "Game/Match3/Common/DropLayer.h"

#include <memory>

// ---------------------------------------------------------------------------------------------
// Construction and destruction

GameCursor::GameCursor()
{
    CreateLayer();
}

GameCursor::~GameCursor()
{
    DropLayer(mImage);
}

// ---------------------------------------------------------------------------------------------
// Set-up

OBResultEnum GameCursor::Init()
{
    render::Render* render = gui::GuiDefaults::GetRender();
    std::unique_ptr<render::Image> picture;
    if (render == nullptr || render->CreateImage(L"data/gui/cursor", nullptr, picture, nullptr) != OB_OK)
    {
        OB_LOG(L"The cursor's picture 'data/gui/cursor' cannot be made\n");
        return OB_FAIL;
    }
    DropLayer(mImage);
    mImage = new layer::ImageLayer();
    mImage->SetImage(picture.release(), true);
    mImage->SetHitTestable(false);
    GetLayer()->AddChild(mImage);
    return OB_OK;
}
