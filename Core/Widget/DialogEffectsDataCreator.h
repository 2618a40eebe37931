#pragma once

#include "Core/Widget/DialogEffectsDataCreatorBase.h"

namespace widget
{

/// Makes empty definitions of the class Data (a DialogEffectsData).
template <typename Data>
class DialogEffectsDataCreator : public DialogEffectsDataCreatorBase
{
public:
    /// A new, empty Data.
    DialogEffectsData* Create() const override { return new Data(); }
};

} // namespace widget
