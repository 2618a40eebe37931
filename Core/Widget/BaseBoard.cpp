#include "Core/Widget/BaseBoard.h"

#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/RectHitLayer.h"

namespace widget
{

namespace
{

/// Empties the pictures that the image layers of the tree below layer own.
void ReleaseOwnedPictures(layer::Layer* layer)
{
    if (auto* image = dynamic_cast<layer::ImageLayer*>(layer); image != nullptr)
        image->ReleaseOwnedImage();
    for (layer::Layer* child : layer->GetChildren())
        ReleaseOwnedPictures(child);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

BaseBoard::BaseBoard() : WidgetMediator(this)
{
    SetListener(this, true);
    GetHitRectLayer()->SetHitTestListener(this);
}

// ---------------------------------------------------------------------------------------------
// Board operations

OBResultEnum BaseBoard::Init()
{
    return OB_OK;
}

std::string BaseBoard::GetName() const
{
    return {};
}

std::string BaseBoard::GetMusicName() const
{
    return GetName();
}

void BaseBoard::ReleasePictures(const BaseBoard& /*next*/)
{
    if (GetLayer() != nullptr)
        ReleaseOwnedPictures(GetLayer());
}

} // namespace widget
