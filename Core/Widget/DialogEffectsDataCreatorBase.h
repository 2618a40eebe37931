#pragma once

namespace widget
{

class DialogEffectsData;

/// Makes empty dialog effects definitions of one kind, for the element name it is registered
/// under (DialogEffectsManager::RegisterCreator).
class DialogEffectsDataCreatorBase
{
public:
    DialogEffectsDataCreatorBase() = default;
    /// Nothing to release.
    virtual ~DialogEffectsDataCreatorBase() = default;
    DialogEffectsDataCreatorBase(const DialogEffectsDataCreatorBase&) = delete;
    DialogEffectsDataCreatorBase& operator=(const DialogEffectsDataCreatorBase&) = delete;

    /// A new, empty definition (owned by the caller).
    virtual DialogEffectsData* Create() const = 0;
};

} // namespace widget
