#include "Game/Match3/Chips/ChipLooks.h"

#include <gtest/gtest.h>

namespace
{

/// A state at a share of its progress, and the scale and alpha the chip shows there.
struct LookCase
{
    const char* what;
    ChipLooks::State state;
    float progress;
    float scale;
    float alpha;
};

TEST(ChipLooksTest, EachStateShowsItsScaleAndAlphaAlongItsProgress)
{
    const LookCase cases[] = {
        {"pop-in: small and unseen at its start", ChipLooks::kPopIn, 0.0f, 0.8f, 0.0f},
        {"pop-in: half faded in, growing slowly", ChipLooks::kPopIn, 0.15f, 0.8436337f, 0.5f},
        {"pop-in: fully seen once 0.3 has passed", ChipLooks::kPopIn, 0.35f, 1.0f, 1.0f},
        {"pop-in: largest at 0.7", ChipLooks::kPopIn, 0.7f, 1.2f, 1.0f},
        {"pop-in: settling", ChipLooks::kPopIn, 0.85f, 1.1414214f, 1.0f},
        {"pop-in: its own size at its end", ChipLooks::kPopIn, 1.0f, 1.0f, 1.0f},
        {"shrink-out: its own size at its start", ChipLooks::kShrinkOut, 0.0f, 1.0f, 1.0f},
        {"shrink-out: dipping", ChipLooks::kShrinkOut, 0.1f, 0.9f, 1.0f},
        {"shrink-out: smallest at 0.2", ChipLooks::kShrinkOut, 0.2f, 0.8f, 1.0f},
        {"shrink-out: swelling", ChipLooks::kShrinkOut, 0.55f, 1.0050253f, 1.0f},
        {"shrink-out: half faded out", ChipLooks::kShrinkOut, 0.85f, 1.4216249f, 0.5f},
        {"shrink-out: largest from 0.9 on", ChipLooks::kShrinkOut, 0.9f, 1.5f, 0.3333333f},
        {"shrink-out: gone at its end", ChipLooks::kShrinkOut, 1.0f, 1.5f, 0.0f},
        {"hide: its own size at its start", ChipLooks::kHide, 0.0f, 1.0f, 1.0f},
        {"hide: shrinking, still seen", ChipLooks::kHide, 0.5f, 0.9414214f, 1.0f},
        {"hide: half faded out", ChipLooks::kHide, 0.85f, 0.8466891f, 0.5f},
        {"hide: small and gone at its end", ChipLooks::kHide, 1.0f, 0.8f, 0.0f},
        {"show: small and unseen at its start", ChipLooks::kShow, 0.0f, 0.8f, 0.0f},
        {"show: half faded in", ChipLooks::kShow, 0.1f, 0.8312869f, 0.5f},
        {"show: fully seen, growing", ChipLooks::kShow, 0.5f, 0.9414214f, 1.0f},
        {"show: its own size at its end", ChipLooks::kShow, 1.0f, 1.0f, 1.0f},
    };
    for (const LookCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const ChipLooks::Look look = ChipLooks::At(c.state, c.progress);
        EXPECT_NEAR(look.scale, c.scale, 1e-5f);
        EXPECT_NEAR(look.alpha, c.alpha, 1e-5f);
    }
}

} // namespace
