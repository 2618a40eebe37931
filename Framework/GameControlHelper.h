#pragma once

#include "Core/Base/MaybeOwned.h"
#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"
#include "Core/Resource/ResourcePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace base
{
class Rect;
}

namespace file
{
class ImageContainer;
}

namespace layer
{
class HitTestListener;
class ImageLayer;
class Layer;
class TextLayer;
} // namespace layer

namespace widget
{
class TrapHitTestListener;
class Widget;
} // namespace widget

namespace gui
{

/// Builds the layers of one owner widget from its layout: makes image layers of the layout's
/// elements where the layout has them, adds layers under a default parent (the owner's layer
/// unless another is given) or a given one in a creation mode, owns them, and removes and
/// deletes them when it goes.
///
/// Creation modes: MODE_PLAIN; MODE_NOT_HIT (the layer and its subtree are left out of the hit
/// test); MODE_TRAP (the layer swallows the pointer: a press activates the owner's frame, a
/// move clears the frame's hovered widget; see GetTrapListener). Any other value is MODE_PLAIN.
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
    /// Removes each added layer from its parent and deletes it, then deletes the trap listener,
    /// and the layout when owned.
    virtual ~GameControlHelper();

    /// Takes the layout folder (owned when ownsFolder), the owner widget, the listener given to
    /// the image layers it makes and the default parent (null: the owner's layer). Returns OB_OK.
    OBResultEnum Init(file::ImageContainer* folder, widget::Widget* owner, layer::HitTestListener* listener,
                      layer::Layer* parent, bool ownsFolder);
    /// Opens the layout at path through the file manager and takes it (owned) with the rest as
    /// Init does. OB_FAIL (logged) when there is no such layout.
    OBResultEnum Open(const std::wstring& path, widget::Widget* owner, layer::HitTestListener* listener,
                      layer::Layer* parent);
    /// The listener of MODE_TRAP layers, made for the owner on first use.
    widget::TrapHitTestListener* GetTrapListener();

    /// out := a new image layer (owned by the caller) of the layout's element name, placed at
    /// the element's position, listened to by the default listener; rect := the element's
    /// rectangle. OB_FAIL (logged) when the picture cannot be made; out stays null.
    OBResultEnum CreateImageLayer(const std::wstring& name, base::Rect& rect, layer::ImageLayer*& out);
    /// Applies mode to layer, takes it over and puts it at the bottom of parent's children (the
    /// default parent when null). OB_FAIL (logged, layer untouched) when it cannot.
    OBResultEnum InsertLayer(layer::Layer* layer, int mode, layer::Layer* parent);
    /// Applies mode to layer, takes it over and puts it on top of parent's children (the default
    /// parent when null). OB_FAIL (logged, layer untouched) when it cannot.
    OBResultEnum AddLayer(layer::Layer* layer, int mode, layer::Layer* parent);
    /// Makes an image layer of element name (CreateImageLayer), placed at the element's position
    /// less the default parent's position, and inserts it at the bottom of parent's children
    /// (InsertLayer); it goes to out when given. No layer is left behind on failure.
    OBResultEnum InsertImageLayer(const std::wstring& name, int mode, layer::Layer* parent, layer::ImageLayer** out);
    /// As InsertImageLayer, adding the layer on top of parent's children (AddLayer).
    OBResultEnum AddImageLayer(const std::wstring& name, int mode, layer::Layer* parent, layer::ImageLayer** out);
    /// Adds a text layer of text in font, centred both ways with its lines centred, in mode on
    /// top of parent's children (the default parent when null), and snaps it to whole pixels;
    /// the layer goes to out when given. AddLayer's failure is returned (no layer is made).
    OBResultEnum AddTextLayer(const resource::ResourcePtr& font, const std::wstring& text, int mode,
                              layer::Layer* parent, layer::TextLayer** out);

    /// The layout folder, or null.
    file::ImageContainer* GetFolder() const { return mFolder.Get(); }
    /// The owner widget, or null.
    widget::Widget* GetOwner() const { return mOwner; }
    /// The default parent layer, or null.
    layer::Layer* GetDefaultParent() const { return mParent; }

private:
    /// Applies mode, records layer and puts it at the bottom (atBottom) or on top of parent.
    OBResultEnum Place(layer::Layer* layer, int mode, layer::Layer* parent, bool atBottom);
    /// Makes the image layer of element name, placed relative to the default parent, and places
    /// it at the bottom (atBottom) or on top of parent.
    OBResultEnum PlaceImage(const std::wstring& name, int mode, layer::Layer* parent, bool atBottom,
                            layer::ImageLayer** out);

    std::vector<std::unique_ptr<layer::Layer>> mLayers;
    base::MaybeOwned<file::ImageContainer> mFolder;
    widget::Widget* mOwner = nullptr;
    layer::Layer* mParent = nullptr;
    layer::HitTestListener* mListener = nullptr;
    std::unique_ptr<widget::TrapHitTestListener> mTrap;
};

} // namespace gui
