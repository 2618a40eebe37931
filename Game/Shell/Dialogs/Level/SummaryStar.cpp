#include "Game/Shell/Dialogs/Level/SummaryStar.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Layer/ProgressLayer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/ParticleSystem.h"
#include "Framework/LayoutLayers.h"

#include <string>

namespace
{

constexpr int kSparkleLoop = 1;
constexpr int kGlowLoop = 2;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

SummaryStar::SummaryStar(file::ImageContainer* layout, layer::Layer* parent, int number, unsigned min, unsigned max)
{
    // A missing effect is logged by the particle system; the star then has none.
    render::ParticleSystem* particles = render::ParticleSystem::Instance();
    mSparkle = particles->CreateEmitter("star");
    mGlow = particles->CreateEmitter("btn_over_2");

    const std::wstring prefix = L"end/star" + std::to_wstring(number) + L"/";
    mOutline.Reset(gui::CreateImageLayer(layout, prefix + L"in", parent).layer);
    gui::LayoutLayer<layer::ProgressLayer> fill = gui::CreateProgressLayer(layout, prefix + L"ac", parent);
    mFill.Reset(fill.layer);
    // A progress layer draws its picture moved once more by its own position: at half the
    // layout's position the fill lands on the outline.
    mFill->SetX(mFill->GetPosition().x * 0.5f);
    mFill->SetY(mFill->GetPosition().y * 0.5f);
    const float width = fill.info != nullptr ? static_cast<float>(fill.info->rect.w) : 0.0f;
    const float height = fill.info != nullptr ? static_cast<float>(fill.info->rect.h) : 0.0f;
    Show(mGlow.get(), kGlowLoop, width, height, mGlowLayer);
    Show(mSparkle.get(), kSparkleLoop, width, height, mSparkleLayer);
    mFill->SetMin(min);
    mFill->SetMax(max);
}

SummaryStar::~SummaryStar() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

void SummaryStar::Update(float dt)
{
    for (render::ParticleEmitter* emitter : {mSparkle.get(), mGlow.get()})
    {
        if (emitter != nullptr)
            emitter->Update(dt);
    }
}

unsigned SummaryStar::Fill(unsigned units)
{
    const unsigned leftover = mFill->SetValue(units);
    if (leftover == 0 && units != mFill->GetMax())
        return leftover;
    for (render::ParticleEmitter* emitter : {mSparkle.get(), mGlow.get()})
    {
        if (emitter != nullptr)
            emitter->SetState(render::ParticleEmitter::STATE_PLAYING);
    }
    return leftover;
}

unsigned SummaryStar::GetMax() const
{
    return mFill->GetMax();
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void SummaryStar::Show(render::ParticleEmitter* emitter, int loopMode, float width, float height,
                       LayerHolder<layer::ParticlesLayer>& shown)
{
    if (emitter == nullptr)
        return;
    emitter->SetLoopMode(loopMode);
    emitter->SetPosition(width / 2.0f, height / 2.0f, 1);
    shown.Reset(new layer::ParticlesLayer());
    shown->SetEmitter(emitter, false);
    shown->SetPosition(mFill->GetPosition());
    mFill->AddChild(shown.Get());
}
