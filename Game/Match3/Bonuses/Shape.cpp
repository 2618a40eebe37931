#include "Game/Match3/Bonuses/Shape.h"

#include "Core/Layer/ImageLayer.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/Image.h"
#include "Game/Match3/Common/DropLayer.h"
#include "Game/Match3/Common/Easing.h"

#include <cmath>

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Shape::~Shape()
{
    for (layer::ImageLayer*& square : mSquares)
        DropLayer(square);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void Shape::Init(render::Image* image, int type)
{
    mImage = image;
    mType = type;
    mImageWidth = image != nullptr ? static_cast<float>(image->GetWidth()) : 0.0f;
    mImageHeight = image != nullptr ? static_cast<float>(image->GetHeight()) : 0.0f;
    mHalfSize = {std::ceil(mImageWidth / 2.0f), std::ceil(mImageHeight / 2.0f), 0.0f};
}

void Shape::AddSquare(int index, const math::Vector3& cellCentre)
{
    if (index < 0 || index >= kSquareCount)
        return;
    layer::ImageLayer*& square = mSquares[static_cast<std::size_t>(index)];
    DropLayer(square);
    square = new layer::ImageLayer();
    square->SetImage(mImage, false);
    square->SetPosition(cellCentre - mHalfSize);
    AddChild(square);
}

layer::ImageLayer* Shape::GetSquare(int index) const
{
    return index >= 0 && index < kSquareCount ? mSquares[static_cast<std::size_t>(index)] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Flight

void Shape::FlyTo(const math::Vector3& target, float finalScale)
{
    const math::Vector3 halfImage(mImageWidth * 0.5f, mImageHeight * 0.5f, 0.0f);
    math::Vector3 centre;
    int squares = 0;
    for (const layer::ImageLayer* square : mSquares)
    {
        if (square == nullptr)
            continue;
        centre += square->GetPosition() + halfImage;
        ++squares;
    }
    if (squares > 0)
        centre /= static_cast<float>(squares);
    SetPosition(centre);
    for (layer::ImageLayer* square : mSquares)
    {
        if (square != nullptr)
            square->SetPosition(square->GetPosition() - centre);
    }
    mFlying = true;
    mStart = centre;
    mTarget = target;
    mFinalScale = finalScale;
    const float distance = (target - centre).Length();
    // A shape already on its target skips the flight and only fades.
    mSpeed = distance > 0.0f ? kFlightSpeed / distance : 0.0f;
    mProgress = distance > 0.0f ? 0.0f : 1.0f;
}

void Shape::Update(float dt)
{
    if (!mFlying)
        return;
    if (math::StepTowards(mProgress, mSpeed * dt, 1.0f))
    {
        const bool faded = math::StepTowards(mFade, dt / kFadeTime, 1.0f);
        SetAlpha(1.0f - EaseInSine(mFade));
        if (faded)
        {
            mFlying = false;
            mFinished = true;
        }
    }
    const float eased = EaseInOutSine(mProgress);
    SetPosition(mStart + (mTarget - mStart) * eased);
    const float scale = eased * (mFinalScale - 1.0f) + 1.0f;
    SetScale({scale, scale, 1.0f});
}
