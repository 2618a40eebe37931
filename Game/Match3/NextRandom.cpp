#include "Game/Match3/NextRandom.h"

#include "Core/Math/Random.h"

unsigned NextRandom()
{
    return math::RandomHash(++*math::RandomSeed());
}
