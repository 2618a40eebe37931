#pragma once

#include "Tools/DataGen/Module.h"

namespace datagen
{

/// The mouse cursor "data/gui/cursor.png": a 32 × 32 arrow whose tip is the top-left pixel (the
/// hot spot).
class CursorModule : public Module
{
public:
    /// "cursor".
    std::string Name() const override { return "cursor"; }
    /// Writes the cursor.
    bool Make(DataSet& set) override;
};

} // namespace datagen
