#pragma once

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

/// One colour jar of the slot machine: a bar filled by the collected chips of its colour, a gem
/// and a count of the chips still missing (shown from five down, hidden when full).
class ColourJar
{
public:
    /// The jar of colour (1 red, 2 blue, 3 green, 4 yellow), empty, not built.
    explicit ColourJar(int colour) : mColour(colour) {}
    /// Deletes its layers.
    ~ColourJar();
    ColourJar(const ColourJar&) = delete;
    ColourJar& operator=(const ColourJar&) = delete;

    /// Builds back, fill bar, gem and count text from layout into parent; false (logged) when a
    /// picture is missing.
    bool Build(layer::Layer* parent, file::ImageContainer* layout);
    /// Sets how many chips fill the jar; empties it.
    void SetCapacity(unsigned capacity);
    /// Adds n chips (the excess over the capacity is dropped); nothing when full.
    void Add(unsigned n);
    /// Shows or hides the fill bar and the gem; the count text is hidden.
    void ShowFill(bool show);

    /// The colour, 1..4.
    int GetColour() const { return mColour; }
    /// True when the jar holds its capacity.
    bool IsFull() const;
    /// Chips in the jar.
    unsigned GetValue() const;
    /// The jar's back (reels sit in it); null before Build.
    layer::ImageLayer* GetBack() const { return mBack; }
    /// The count text; null before Build.
    const layer::TextLayer* GetCountText() const { return mCountText; }
    /// The gem; null before Build.
    const layer::ImageLayer* GetGem() const { return mGem; }
    /// The fill bar; null before Build.
    const layer::ProgressLayer* GetFill() const { return mFill; }

private:
    int mColour;
    layer::ImageLayer* mBack = nullptr;
    layer::ImageLayer* mGem = nullptr;
    layer::ProgressLayer* mFill = nullptr;
    layer::TextLayer* mCountText = nullptr;
};
