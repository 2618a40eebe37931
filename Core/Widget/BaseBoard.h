#pragma once

#include "Core/Widget/Frame.h"
#include "Core/Widget/WidgetMediator.h"

#include <string>

namespace widget
{

/// A full-screen frame that carries one screen of the game (the game screen, the main menu, the
/// pack tool's screen); the application shows one board at a time. It is its own widget listener
/// (with draw hooks) and the hit-test listener of its frame's hit layer.
class BaseBoard : public Frame, public WidgetMediator
{
public:
    /// A board listening to itself: its own listener, and its hit layer's listener.
    BaseBoard();

    /// Called once before the board is first shown; OB_OK by default.
    virtual OBResultEnum Init();
    /// The board's name; empty by default.
    virtual std::string GetName() const;
    /// The name of the music played while the board is shown: its name by default.
    virtual std::string GetMusicName() const;
};

} // namespace widget
