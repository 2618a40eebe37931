#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"
#include "Core/Resource/ResourcePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace file
{
class ImageContainer;
}

namespace layer
{
class HitTestListener;
class Layer;
class TextLayer;
} // namespace layer

namespace widget
{
class Widget;
}

namespace gui
{

/// Builds the layers of one owner from its layout: adds them under a default parent (or a given
/// one) in a creation mode, owns them, and removes and deletes them when it goes.
///
/// Creation modes: MODE_PLAIN; MODE_NOT_HIT (the layer and its subtree are left out of the hit
/// test); MODE_TRAP (the layer swallows the pointer for the owner's frame; this needs the owner
/// widget's trap listener and fails until the helper has one). Any other value is MODE_PLAIN.
class GameControlHelper : public base::NoCopy
{
public:
    /// Creation modes of the added layers.
    enum Mode
    {
        MODE_PLAIN = 0,   ///< added as it is
        MODE_NOT_HIT = 1, ///< neither receives nor blocks the pointer, nor do its children
        MODE_TRAP = 2,    ///< swallows the pointer for the owner's frame
    };

    /// No layout, owner or parent.
    GameControlHelper();
    /// Removes each added layer from its parent and deletes it; deletes the layout when owned.
    virtual ~GameControlHelper();

    /// Takes the layout folder (owned when ownsFolder), the owner widget, the listener given to
    /// the image layers it makes and the default parent. Returns OB_OK.
    OBResultEnum Init(file::ImageContainer* folder, widget::Widget* owner, layer::HitTestListener* listener,
                      layer::Layer* parent, bool ownsFolder);

    /// Applies mode to layer, takes it over and puts it at the bottom of parent's children (the
    /// default parent when null). OB_FAIL (logged, layer untouched) when it cannot.
    OBResultEnum InsertLayer(layer::Layer* layer, int mode, layer::Layer* parent);
    /// Applies mode to layer, takes it over and puts it on top of parent's children (the default
    /// parent when null). OB_FAIL (logged, layer untouched) when it cannot.
    OBResultEnum AddLayer(layer::Layer* layer, int mode, layer::Layer* parent);
    /// Adds a text layer of text in font, centred both ways with its lines centred, in mode on
    /// top of parent's children (the default parent when null), and snaps it to whole pixels;
    /// the layer goes to out when given. AddLayer's failure is returned (no layer is made).
    OBResultEnum AddTextLayer(const resource::ResourcePtr& font, const std::wstring& text, int mode,
                              layer::Layer* parent, layer::TextLayer** out);

private:
    /// Applies mode, records layer and puts it at the bottom (atBottom) or on top of parent.
    OBResultEnum Place(layer::Layer* layer, int mode, layer::Layer* parent, bool atBottom);

    std::vector<std::unique_ptr<layer::Layer>> mLayers;
    file::ImageContainer* mFolder = nullptr;
    bool mOwnsFolder = false;
    widget::Widget* mOwner = nullptr;
    layer::Layer* mParent = nullptr;
    layer::HitTestListener* mListener = nullptr;
};

} // namespace gui
