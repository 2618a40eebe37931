#pragma once

#include "Core/Base/Result.h"

#include <string>

namespace render
{
class Render;
}

namespace tinyxml2
{
class XMLElement;
}

namespace widget
{

class Dialog;
class DialogEffects;

/// One definition of dialog effects, read from an element of "DialogEffects"/"Data", that makes
/// the effects of each dialog using it.
class DialogEffectsData
{
public:
    DialogEffectsData() = default;
    /// Releases what the definition holds.
    virtual ~DialogEffectsData() = default;
    DialogEffectsData(const DialogEffectsData&) = delete;
    DialogEffectsData& operator=(const DialogEffectsData&) = delete;

    /// Reads the definition from its element; what it names loads through render, now or when
    /// effects are made (not owned; null: none). OB_FAIL (logged with the element) when the
    /// element is malformed or what it names cannot be loaded.
    virtual OBResultEnum Load(const tinyxml2::XMLElement& element, render::Render* render) = 0;
    /// out := new effects for dialog (owned by the caller); null and an error when they cannot
    /// be made.
    virtual OBResultEnum CreateEffects(Dialog* dialog, DialogEffects*& out) const = 0;

    /// The element as log lines name it: its tag, its "name" when it has one, and its line.
    static std::wstring Describe(const tinyxml2::XMLElement& element);
};

} // namespace widget
