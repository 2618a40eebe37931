#include "Game/Match3/Common/NextRandom.h"

#include "Core/Math/Random.h"

unsigned NextRandom()
{
    return math::RandomHash(++*math::RandomSeed());
}
