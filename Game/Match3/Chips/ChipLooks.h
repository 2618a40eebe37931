#pragma once

/// The scale and alpha a chip shows through its timed states, as named tables of keys over the
/// state's progress (0 at its start, 1 at its end). Each key holds from its start on, until the
/// next key starts: its value runs from a base by a change while an easing curve runs from 0 to
/// 1 across the key's span.
class ChipLooks
{
public:
    /// The timed states a chip shows itself through.
    enum State
    {
        kPopIn,     ///< the opening pop-in: grows past its size and settles, fading in
        kShrinkOut, ///< collected (or swapping into a bonus): dips, swells and fades out
        kHide,      ///< the reshuffle hides it: shrinks a little and fades out
        kShow,      ///< the reshuffle shows it again: grows back and fades in
    };

    /// What a chip shows.
    struct Look
    {
        float scale = 1.0f; ///< both axes
        float alpha = 1.0f; ///< 0..1
    };

    /// The look of state at progress (0..1).
    static Look At(State state, float progress);
};
