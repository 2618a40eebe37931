#include "Tests/Support/JournalWidget.h"

#include "Core/Layer/RectHitLayer.h"

namespace test
{

JournalWidget::JournalWidget(std::string name, Journal& journal, float x, float y, float width, float height)
    : JournalMediator(std::move(name), journal, this), mHitLayer(new layer::RectHitLayer())
{
    mHitLayer->SetRect(x, y, width, height);
    mHitLayer->SetHitTestListener(this);
    SetLayer(mHitLayer, true, true);
    SetListener(this, true);
}

} // namespace test
