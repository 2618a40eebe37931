#pragma once

#include "Core/Widget/FrameManager.h"
#include "Tests/Support/JournalFrame.h"
#include "Tests/Support/JournalWidget.h"

#include <string>

namespace test
{

/// A frame "f" shown (not activated) in a frame manager, holding a panel "p" of 100 × 100 at a
/// given place, and in the panel a button "b" of 20 × 20 at (10, 10) and a knob "k" of 20 × 20 at
/// (50, 10) that captures on press. The journal starts empty.
struct PanelScene
{
    /// The scene with the panel at (panelX, panelY).
    explicit PanelScene(float panelX = 0, float panelY = 0);
    /// Takes the frame off the stack.
    ~PanelScene();
    PanelScene(const PanelScene&) = delete;
    PanelScene& operator=(const PanelScene&) = delete;

    /// The widget of that name ("p", "b" or "k"), or null.
    JournalWidget* Named(const std::string& name);

    Journal journal;                               ///< what happened
    widget::FrameManager manager;                  ///< shows the frame
    JournalFrame frame{"f", journal};              ///< the frame
    JournalWidget p{"p", journal, 0, 0, 100, 100}; ///< the panel
    JournalWidget b{"b", journal, 0, 0, 20, 20};   ///< the button
    JournalWidget k{"k", journal, 0, 0, 20, 20};   ///< the knob
};

} // namespace test
