#include "Game/Shell/Dialogs/Tutorial/TutorialPage.h"

#include "Framework/LayoutLayers.h"

#include <array>

namespace
{

/// The tutorials of levels, in the order the levels bring them.
constexpr std::array<TutorialPage::Lesson, TutorialPage::kSteps> kLessons = {{
    {1, 1, {L"tutor/tutor_pics/pic1", L"tutor/tutor_pics/pic2"}},
    {2, 2, {L"tutor/tutor_pics/pic3", nullptr}},
    {5, 3, {L"tutor/tutor_pics/pic4", nullptr}},
    {6, 4, {L"tutor/tutor_pics/pic5", L"tutor/tutor_pics/pic6"}},
    {15, 5, {L"tutor/tutor_pics/pic7", L"tutor/tutor_pics/pic8"}},
    {16, 6, {L"tutor/tutor_pics/pic9", nullptr}},
}};

} // namespace

TutorialPage::TutorialPage(int index) : mIndex(index), mStepsLabel(gui::GetGuiText(L"TutorialSteps"))
{
}

const TutorialPage::Lesson* TutorialPage::FindLesson(int type)
{
    for (const Lesson& lesson : kLessons)
    {
        if (lesson.type == type)
            return &lesson;
    }
    return nullptr;
}

std::wstring TutorialPage::DescriptionKey(int type, const std::wstring& suffix)
{
    return L"TutorialDescription_" + std::to_wstring(type) + suffix;
}

std::wstring TutorialPage::StepText(const Lesson& lesson) const
{
    return mStepsLabel + L" " + std::to_wstring(lesson.step) + L"/" + std::to_wstring(kSteps);
}
