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
    /// Called when next takes the board's place, before next is initialised: the board is not
    /// drawn again (it leaves at the frame manager's next update, and may still be the caller
    /// of the change) and lets go of its pictures, so that they and next's are not held at
    /// once. By default it empties the pictures its image layers own (their sizes stay); a board
    /// that holds more, or whose pictures next shares, says so in its own.
    virtual void ReleasePictures(const BaseBoard& next);
};

} // namespace widget
