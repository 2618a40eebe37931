#include "Game/Shell/Menu/MainMenuButton.h"

#include "Core/Layer/ParticlesLayer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/ParticleSystem.h"

#include <vector>

namespace
{

constexpr int kPlayOnce = 0;
constexpr int kRandomMode = 1;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

MainMenuButton::MainMenuButton() = default;

MainMenuButton::~MainMenuButton()
{
    for (const std::unique_ptr<layer::ParticlesLayer>& burst : mBursts)
        layer::Layer::RemoveChild(burst.get());
}

OBResultEnum MainMenuButton::Init(file::ImageContainer* folder, const std::wstring& normal, const std::wstring& hover,
                                  const std::wstring& shape, const std::string& hoverEffect)
{
    mHoverEffect = hoverEffect;
    return BrannicButton::Init(folder, normal, hover, shape);
}

// ---------------------------------------------------------------------------------------------
// Hover and frame

OBResultEnum MainMenuButton::OnStateChanged(int state)
{
    if (OBResultEnum result = BrannicButton::OnStateChanged(state); result != OB_OK)
        return result;
    if (state == STATE_HOVER && mSinceBurst > kHoverInterval)
        StartHoverBurst();
    return OB_OK;
}

OBResultEnum MainMenuButton::OnUpdate(float dt)
{
    if (OBResultEnum result = BrannicButton::OnUpdate(dt); result != OB_OK)
        return result;
    mSinceBurst += dt;
    std::erase_if(mBursts, [this, dt](const std::unique_ptr<layer::ParticlesLayer>& burst)
                  { return !AdvanceBurst(*burst, dt); });
    return OB_OK;
}

void MainMenuButton::StartHoverBurst()
{
    mSinceBurst = 0.0f;
    ++mBurstsStarted;
    render::ParticleSystem* particles = render::ParticleSystem::Instance();
    // A missing effect would be logged at every hover; it simply gives no burst.
    if (particles->GetTemplate(mHoverEffect) == nullptr)
        return;
    std::unique_ptr<render::ParticleEmitter> emitter = particles->CreateEmitter(mHoverEffect);
    if (emitter == nullptr)
        return;
    emitter->SetLoopMode(kPlayOnce);
    emitter->SetRandomMode(kRandomMode);
    emitter->Update(0.0);
    emitter->SetState(render::ParticleEmitter::STATE_PLAYING);
    auto burst = std::make_unique<layer::ParticlesLayer>();
    burst->SetEmitter(emitter.release(), true);
    layer::Layer::AddChild(burst.get());
    mBursts.push_back(std::move(burst));
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool MainMenuButton::AdvanceBurst(layer::ParticlesLayer& burst, float dt)
{
    render::ParticleEmitter* emitter = burst.GetEmitter();
    if (emitter != nullptr && emitter->GetState() == render::ParticleEmitter::STATE_PLAYING)
    {
        emitter->Update(dt);
        return true;
    }
    layer::Layer::RemoveChild(&burst);
    return false;
}
