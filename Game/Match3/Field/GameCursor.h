#pragma once

#include "Core/Base/Result.h"
#include "Core/Widget/CursorWidget.h"

namespace layer
{
class ImageLayer;
}

/// The game's mouse cursor: the picture "data/gui/cursor" with its tip at the pointer (its
/// top-left pixel), drawn by the frame manager after every frame.
class GameCursor : public widget::CursorWidget
{
public:
    /// A cursor of its own layer, without a picture yet.
    GameCursor();
    /// Deletes the picture's layer.
    ~GameCursor() override;
    GameCursor(const GameCursor&) = delete;
    GameCursor& operator=(const GameCursor&) = delete;

    /// Makes the picture through the application's render. The failure is returned (logged).
    OBResultEnum Init();

    /// The picture's layer, or null before Init made it.
    layer::ImageLayer* GetImageLayer() const { return mImage; }

private:
    layer::ImageLayer* mImage = nullptr;
};
