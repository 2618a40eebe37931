#include "Core/App/Application.h"

#include "Core/File/ImageContainer.h"

namespace app
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Application::Application(bool autoFinish, bool quitWhenNoThreads)
    : ApplicationWin32(false, autoFinish, true, true), mQuitWhenNoThreads(quitWhenNoThreads)
{
    // Layouts are read at the content scale.
    file::ImageContainer::SetLayoutScale(mContentScaleX);
}

Application::~Application()
{
    file::ImageContainer::SetLayoutScale(1.0f);
}

// ---------------------------------------------------------------------------------------------
// Public operations

int Application::InitPlatform()
{
    return ApplicationWin32::Init();
}

int Application::Init()
{
    return OnInit();
}

int Application::Update(float /*dt*/)
{
    if (int result = PumpMessage(); result != 0)
        return result;
    base::RemoveFinishedTasks(mThreads);
    if (!mThreads.empty())
        return 0;
    if (mQuitWhenNoThreads)
        Finish();
    SetDone(true);
    return 0;
}

void Application::OnFinish()
{
    for (Thread* thread : mThreads)
        thread->Finish();
}

void Application::RegisterThread(Thread* thread)
{
    mThreads.push_back(thread);
}

} // namespace app
