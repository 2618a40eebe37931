#include "Platform/Magic/Emitter.h"

#include "Platform/Magic/Magic.h"
#include "Platform/Magic/RenderedLists.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace magic
{

namespace
{

/// A 32-bit mix with good avalanche, the step of the draws' hash.
std::uint32_t Mix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

/// A value in [-1, 1) for one property of one particle: a hash of where it comes from.
float Draw(std::uint32_t seed, std::size_t type, std::uint32_t play, std::uint64_t birth, std::uint32_t property)
{
    std::uint32_t h = Mix(seed + 0x9E3779B9u);
    h = Mix(h ^ static_cast<std::uint32_t>(type));
    h = Mix(h ^ play);
    h = Mix(h ^ static_cast<std::uint32_t>(birth));
    h = Mix(h ^ static_cast<std::uint32_t>(birth >> 32));
    h = Mix(h ^ property);
    return static_cast<float>(h >> 8) / 8388608.0f - 1.0f;
}

/// The next play number of the library, taken by every restart in random mode fresh.
std::uint32_t NextPlay()
{
    static std::uint32_t plays = 0;
    return ++plays;
}

/// The keys' value at normalised age u: linear between keys, the end keys held outside them.
template <typename Key, typename Value>
double Interpolate(const std::vector<Key>& keys, double u, Value value)
{
    if (u <= keys.front().position)
        return value(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i)
    {
        if (u > keys[i].position)
            continue;
        const Key& from = keys[i - 1];
        const double span = keys[i].position - from.position;
        if (span <= 0.0)
            return value(keys[i]);
        return value(from) + (value(keys[i]) - value(from)) * (u - from.position) / span;
    }
    return value(keys.back());
}

/// The colour keys' colour at normalised age u, each channel interpolated and rounded.
std::uint32_t ColorAt(const std::vector<ColorKey>& keys, double u)
{
    std::uint32_t color = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const double channel = Interpolate(
            keys, u, [shift](const ColorKey& key) { return static_cast<double>((key.color >> shift) & 0xFFu); });
        const double rounded = std::clamp(std::floor(channel + 0.5), 0.0, 255.0);
        color |= static_cast<std::uint32_t>(rounded) << shift;
    }
    return color;
}

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

Emitter::Emitter(std::shared_ptr<const EmitterDesc> desc)
    : mDesc(std::move(desc)), mParticles(mDesc->types.size()), mBorn(mDesc->types.size(), 0),
      mInterpolation(mDesc->interpolation)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool Emitter::SetLoopMode(int mode)
{
    if (mode != MAGIC_LOOP_ONCE && mode != MAGIC_LOOP_REPEAT && mode != MAGIC_LOOP_FOREVER)
        return false;
    mLoopMode = mode;
    return true;
}

bool Emitter::SetPositionMode(int mode)
{
    if (mode != MAGIC_POSITION_MOVE_PARTICLES && mode != MAGIC_POSITION_KEEP_PARTICLES)
        return false;
    mPositionMode = mode;
    return true;
}

bool Emitter::SetRandomMode(int mode)
{
    if (mode != MAGIC_RANDOM_REPEAT && mode != MAGIC_RANDOM_FRESH)
        return false;
    mRandomMode = mode;
    return true;
}

void Emitter::SetPosition(float x, float y)
{
    if (mPositionMode == MAGIC_POSITION_MOVE_PARTICLES)
    {
        for (std::vector<Particle>& particles : mParticles)
        {
            for (Particle& particle : particles)
            {
                particle.originX += x - mX;
                particle.originY += y - mY;
            }
        }
    }
    mX = x;
    mY = y;
}

void Emitter::ToInterval1()
{
    Stop();
    if (mRandomMode == MAGIC_RANDOM_FRESH)
        mPlay = NextPlay();
    mInInterval = true;
    Advance(mDesc->interval1);
}

void Emitter::Stop()
{
    for (std::vector<Particle>& particles : mParticles)
        particles.clear();
    std::fill(mBorn.begin(), mBorn.end(), 0);
    mTime = 0.0;
    mEmitted = 0.0;
    mInInterval = false;
}

bool Emitter::Update(double milliseconds)
{
    if (!mInInterval)
        return false;
    Advance(milliseconds);
    const bool emissionOver = mInterrupt || (mLoopMode == MAGIC_LOOP_ONCE && mTime >= mDesc->duration);
    if (emissionOver && !HasParticles())
    {
        Stop();
        return false;
    }
    return true;
}

void Emitter::Render(RenderedLists& lists) const
{
    for (std::size_t t = 0; t < mParticles.size(); ++t)
    {
        const ParticleTypeDesc& type = mDesc->types[t];
        for (const Particle& particle : mParticles[t])
        {
            const double seconds = particle.age / 1000.0;
            const double u = particle.age / particle.life;
            const double x = particle.originX + particle.velocityX * seconds + 0.5 * type.gravityX * seconds * seconds;
            const double y = particle.originY + particle.velocityY * seconds + 0.5 * type.gravityY * seconds * seconds;
            const double half = 0.5 * Interpolate(type.sizes, u, [](const SizeKey& key) { return double(key.size); });
            const double turn = (particle.angle + particle.spin * seconds) * kRadiansPerDegree;
            const double c = std::cos(turn);
            const double s = std::sin(turn);
            // Top-left, top-right, bottom-right, bottom-left of the unturned square: clockwise on screen.
            const double corners[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
            const float texture[4][2] = {
                {type.u0, type.v0}, {type.u1, type.v0}, {type.u1, type.v1}, {type.u0, type.v1}};
            MagicParticleQuad quad;
            for (int k = 0; k < 4; ++k)
            {
                quad.corners[k].x = static_cast<float>(x + corners[k][0] * c - corners[k][1] * s);
                quad.corners[k].y = static_cast<float>(y + corners[k][0] * s + corners[k][1] * c);
                quad.corners[k].u = texture[k][0];
                quad.corners[k].v = texture[k][1];
            }
            quad.color = ColorAt(type.colors, u);
            lists.Add(static_cast<int>(type.atlas), type.additive, quad);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void Emitter::Advance(double milliseconds)
{
    const double emitting = EmittingSpan(milliseconds);
    for (std::vector<Particle>& particles : mParticles)
    {
        for (Particle& particle : particles)
            particle.age += milliseconds;
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    }
    for (std::size_t type = 0; type < mParticles.size(); ++type)
        Emit(type, emitting, milliseconds);
    mEmitted += emitting;
    MoveTime(milliseconds);
}

double Emitter::EmittingSpan(double milliseconds) const
{
    if (mInterrupt)
        return 0.0;
    if (mLoopMode == MAGIC_LOOP_ONCE)
        return std::clamp(mDesc->duration - mTime, 0.0, milliseconds);
    return milliseconds;
}

void Emitter::Emit(std::size_t type, double emitting, double milliseconds)
{
    const ParticleTypeDesc& desc = mDesc->types[type];
    if (desc.rate <= 0.0f || emitting <= 0.0)
        return;
    // Birth n happens at emitting time n / perMs; the small bias counts a birth that falls on the
    // end of the span despite rounding.
    const double perMs = desc.rate / 1000.0;
    const auto total = static_cast<std::uint64_t>(std::floor((mEmitted + emitting) * perMs + 1e-7));
    std::uint64_t first = mBorn[type] + 1;
    // Births before this one are older than the longest lifetime by the end of the update.
    const double oldest = (mEmitted + milliseconds - desc.life - desc.lifeSpread) * perMs;
    if (oldest > static_cast<double>(first))
        first = static_cast<std::uint64_t>(std::floor(oldest));
    for (std::uint64_t birth = first; birth <= total; ++birth)
    {
        const double age = std::max(0.0, milliseconds - (static_cast<double>(birth) / perMs - mEmitted));
        const Particle particle = Spawn(type, birth, age);
        if (particle.age < particle.life)
            mParticles[type].push_back(particle);
    }
    mBorn[type] = std::max(mBorn[type], total);
}

Emitter::Particle Emitter::Spawn(std::size_t type, std::uint64_t birth, double age) const
{
    const ParticleTypeDesc& desc = mDesc->types[type];
    const auto draw = [&](std::uint32_t property) { return Draw(mDesc->seed, type, mPlay, birth, property); };
    const float speed = desc.speed + desc.speedSpread * draw(1);
    const double direction = (desc.direction + desc.directionSpread * draw(2)) * kRadiansPerDegree;
    Particle particle;
    particle.originX = mX;
    particle.originY = mY;
    particle.velocityX = static_cast<float>(speed * std::cos(direction));
    particle.velocityY = static_cast<float>(speed * std::sin(direction));
    particle.angle = desc.angle + desc.angleSpread * draw(3);
    particle.spin = desc.spin + desc.spinSpread * draw(4);
    particle.life = desc.life + desc.lifeSpread * draw(0);
    particle.age = age;
    return particle;
}

void Emitter::MoveTime(double milliseconds)
{
    mTime += milliseconds;
    const double end = mDesc->duration;
    const double start = mDesc->interval1;
    if (mLoopMode == MAGIC_LOOP_REPEAT && mTime >= end)
        mTime = start + std::fmod(mTime - start, end - start);
}

bool Emitter::HasParticles() const
{
    return std::any_of(mParticles.begin(), mParticles.end(),
                       [](const std::vector<Particle>& particles) { return !particles.empty(); });
}

} // namespace magic
