#pragma once

#include "Framework/LayoutLayer.h"

#include <string>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
class Layer;
class ProgressLayer;
class TextLayer;
} // namespace layer

namespace gui
{

// Layers placed where a layout (a Photoshop file or a folder with "layers.xml") has their
// element: each new layer is put at the element's left and top and added on top of parent's
// children (a null parent leaves it detached).

/// An image layer owning the picture of element name of folder; without a picture (logged) when
/// it cannot be made.
LayoutLayer<layer::ImageLayer> CreateImageLayer(file::ImageContainer* folder, const std::wstring& name,
                                                layer::Layer* parent);
/// A progress layer (range 0..0) owning the picture of element name of folder.
LayoutLayer<layer::ProgressLayer> CreateProgressLayer(file::ImageContainer* folder, const std::wstring& name,
                                                      layer::Layer* parent);
/// A text layer showing text in the default font (GuiDefaults), placed at element name of
/// folder, or at (0, 0) when folder has no such element.
LayoutLayer<layer::TextLayer> CreateTextLayer(file::ImageContainer* folder, const std::wstring& name,
                                              const std::wstring& text, layer::Layer* parent);
/// CreateImageLayer from the layout at path, opened for the call; no layer (logged) when the
/// layout cannot be opened.
LayoutLayer<layer::ImageLayer> LoadImageLayer(const std::wstring& path, const std::wstring& name, layer::Layer* parent);
/// CreateProgressLayer from the layout at path, opened for the call; no layer (logged) when the
/// layout cannot be opened.
LayoutLayer<layer::ProgressLayer> LoadProgressLayer(const std::wstring& path, const std::wstring& name,
                                                    layer::Layer* parent);
/// CreateTextLayer from the layout at path, opened for the call; no layer (logged) when the
/// layout cannot be opened.
LayoutLayer<layer::TextLayer> LoadTextLayer(const std::wstring& path, const std::wstring& name,
                                            const std::wstring& text, layer::Layer* parent);
/// The player-visible text of key: the language table's section "GUI".
std::wstring GetGuiText(const std::wstring& key);

} // namespace gui
