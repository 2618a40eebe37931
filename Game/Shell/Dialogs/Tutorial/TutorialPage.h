#pragma once

#include "Core/Base/Result.h"

#include <string>

class TutorialDialog;

/// One page of a tutorial: what the dialog shows on it and what next does on it. Pages are made
/// for a tutorial type from the lesson table (FindLesson): the levels that introduce something
/// (types 1, 2, 5, 6, 15 and 16) have one or two pages with a step "n/6"; every other type is
/// the upgrades' page, without a step.
class TutorialPage
{
public:
    /// A tutorial of a level: its step among the six and its pictures (the second null for a
    /// tutorial of one page).
    struct Lesson
    {
        int type;                   ///< the tutorial's type: the level index + 1
        int step;                   ///< its place among the six tutorials of levels
        const wchar_t* pictures[2]; ///< elements of "data/gui/tutorial", one per page
    };

    /// The number of tutorials of levels, which the step text counts to.
    static constexpr int kSteps = 6;

    /// The page at index (0 first, 1 second); the steps label is read from the "GUI" texts.
    explicit TutorialPage(int index);
    virtual ~TutorialPage() = default;
    TutorialPage(const TutorialPage&) = delete;
    TutorialPage& operator=(const TutorialPage&) = delete;

    /// The lesson of type, or null for a type without one (the upgrades' tutorial).
    static const Lesson* FindLesson(int type);

    /// Puts the page on dialog: buttons, step, description and picture. The picture's failure is
    /// returned (logged).
    virtual OBResultEnum Show(TutorialDialog& dialog) = 0;
    /// A frame while the page is shown; no page moves by itself.
    virtual void Update(TutorialDialog& /*dialog*/) {}
    /// Next was clicked on the page: a last page completes the tutorial and hides the dialog.
    virtual OBResultEnum Finish(TutorialDialog& dialog) = 0;

    /// 0 for the first page, 1 for the second.
    int GetIndex() const { return mIndex; }
    /// The "GUI" key of a page's description: "TutorialDescription_", the type in decimal, then
    /// suffix ("_1", "_2", or nothing for a single page).
    static std::wstring DescriptionKey(int type, const std::wstring& suffix);
    /// The step text of lesson: the steps label, a space, the step, "/" and kSteps.
    std::wstring StepText(const Lesson& lesson) const;

private:
    int mIndex;
    std::wstring mStepsLabel;
};
