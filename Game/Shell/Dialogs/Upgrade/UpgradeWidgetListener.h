#pragma once

/// Hears which upgrade the carousel shows in its middle.
class UpgradeWidgetListener
{
public:
    /// Listeners are deleted by their owners.
    virtual ~UpgradeWidgetListener() = default;

    /// Every frame: the kind (0..6) of the icon in the middle, or 7 while none stands there.
    virtual void SelectKind(int kind) = 0;
};
