#pragma once

#include "Core/Widget/Frame.h"
#include "Tests/Support/JournalMediator.h"

namespace test
{

/// A frame that is its own journalling listener (with draw hooks) and, when given a rectangle,
/// catches the pointer there with its own hit-test listener, as a board does. Activation is
/// journalled as "name.activate" and "name.deactivate".
class JournalFrame : public widget::Frame, public JournalMediator
{
public:
    /// A frame named name; a non-empty rectangle makes its hit layer catch the pointer there.
    JournalFrame(std::string name, Journal& journal, float x = 0, float y = 0, float width = 0, float height = 0);

    OBResultEnum OnActivate() override;
    OBResultEnum OnDeactivate() override;
};

} // namespace test
