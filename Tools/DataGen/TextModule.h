#pragma once

#include "Tools/DataGen/Module.h"

namespace datagen
{

/// The language table "data/en_lang.xml": root "Lang", one element per section, one "T" per text
/// with its "id". Fails on a repeated id, an empty text or a character outside Latin-1 (the
/// fonts hold Latin-1 only).
class TextModule : public Module
{
public:
    /// "texts".
    std::string Name() const override { return "texts"; }
    /// Writes the table.
    bool Make(DataSet& set) override;
};

} // namespace datagen
