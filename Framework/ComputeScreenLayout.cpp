#include "Framework/ComputeScreenLayout.h"

#include "Core/App/AspectRatio.h"
#include "Core/App/MonitorList.h"
#include "Core/Base/LogSite.h"
#include "Core/Render/Render.h"

#include <algorithm>
#include <cstdint>

namespace framework
{

namespace
{

/// The visible picture inside the client area and the ratio it uses.
struct Content
{
    int width = 0;
    int height = 0;
    app::AspectRatio used{0, 0};
};

/// The first primary monitor, else the first; a default monitor of MW × DH when there is none.
app::MonitorInfo PickMonitor(const ScreenLayoutInput& input)
{
    const app::MonitorList* monitors = input.monitors;
    const int count = monitors != nullptr ? monitors->GetCount() : 0;
    for (int i = 0; i < count; ++i)
    {
        if (monitors->Get(i)->primary)
            return *monitors->Get(i);
    }
    if (count > 0)
        return *monitors->Get(0);
    app::MonitorInfo fallback;
    fallback.width = fallback.workWidth = input.maxWidth;
    fallback.height = fallback.workHeight = input.designHeight;
    fallback.primary = true;
    return fallback;
}

/// Centres the window in the work area, never starting left of or above it.
void PlaceWindow(const app::MonitorInfo& monitor, app::WindowSize outer, ScreenLayout& layout)
{
    layout.position.x = monitor.workX + std::max(0, (monitor.workWidth - outer.width) / 2);
    layout.position.y = monitor.workY + std::max(0, (monitor.workHeight - outer.height) / 2);
    layout.windowSize = outer;
}

/// Step 2: the window, windowed when it fits the work area's height, else the whole monitor.
void ChooseWindow(const ScreenLayoutInput& input, const app::MonitorInfo& monitor, ScreenLayout& layout)
{
    bool windowed = input.windowed;
    if (windowed && input.windowedOuterSize.height <= monitor.workHeight)
    {
        PlaceWindow(monitor, input.windowedOuterSize, layout);
        layout.render.width = static_cast<std::uint32_t>(input.maxWidth);
        layout.render.height = static_cast<std::uint32_t>(input.designHeight);
    }
    else
    {
        layout.windowedDidNotFit = windowed;
        windowed = false;
        layout.position = app::WindowPoint{monitor.x, monitor.y};
        layout.windowSize = app::WindowSize{monitor.width, monitor.height};
        layout.render.width = static_cast<std::uint32_t>(monitor.width);
        layout.render.height = static_cast<std::uint32_t>(monitor.height);
    }
    layout.render.windowed = windowed;
}

/// Steps 3 and 4: narrower than the design's ratio (bars above and below), wider than the
/// maximum's (bars left and right), or in between (the whole client area, no bars).
Content ChooseContent(const ScreenLayoutInput& input, int clientWidth, int clientHeight, ScreenMapping& mapping)
{
    const app::AspectRatio design(input.designWidth, input.designHeight);
    const app::AspectRatio widest(input.maxWidth, input.designHeight);
    const std::int64_t w = clientWidth;
    const std::int64_t h = clientHeight;
    Content content;
    if (w * design.GetHeight() < design.GetWidth() * h)
    {
        content.width = clientWidth;
        content.height = static_cast<int>(w * design.GetHeight() / design.GetWidth());
        content.used = design;
        const float bar = static_cast<float>(clientHeight - content.height) * 0.5f;
        mapping.barsPresent = true;
        mapping.bars[0] = ScreenRect{0.0f, 0.0f, static_cast<float>(clientWidth), bar};
        mapping.bars[1] =
            ScreenRect{0.0f, static_cast<float>(clientHeight) - bar, static_cast<float>(clientWidth), bar};
        return content;
    }
    if (w * widest.GetHeight() > widest.GetWidth() * h)
    {
        content.height = clientHeight;
        content.width = static_cast<int>(widest.GetWidth() * h / widest.GetHeight());
        content.used = widest;
        const float bar = static_cast<float>(clientWidth - content.width) * 0.5f;
        mapping.barsPresent = true;
        mapping.bars[0] = ScreenRect{0.0f, 0.0f, bar, static_cast<float>(clientHeight)};
        mapping.bars[1] =
            ScreenRect{static_cast<float>(clientWidth) - bar, 0.0f, bar, static_cast<float>(clientHeight)};
        return content;
    }
    content.width = clientWidth;
    content.height = clientHeight;
    content.used = app::AspectRatio(clientWidth, clientHeight);
    return content;
}

/// Step 7: the frame goes into a target of the design height, drawn scaled into the window.
int LayOutTarget(const ScreenLayoutInput& input, const Content& content, int clientWidth, int clientHeight,
                 render::Render& render, ScreenLayout& layout, ScreenMapping& mapping)
{
    const float ox = mapping.offsetX;
    layout.render.pixelProjection = true;
    layout.targetNeeded = true;
    layout.targetWidth = static_cast<int>(static_cast<std::int64_t>(input.designHeight) * content.used.GetWidth() /
                                          content.used.GetHeight());
    layout.targetHeight = input.designHeight;
    math::Matrix4 projection;
    if (render.MakeProjection(mapping.virtualWidth, mapping.virtualHeight, false, &projection) != OB_OK)
        return 1;
    layout.targetMatrix.SetIdentity();
    layout.targetMatrix.Translate(math::Vector3(-ox, 0.0f, 0.0f));
    layout.targetMatrix *= projection;
    layout.targetViewportOffsetX = -ox;
    layout.targetViewportOffsetY = 0.0f;
    mapping.targetScaleX = static_cast<float>(content.width) / mapping.virtualWidth;
    mapping.targetScaleY = static_cast<float>(content.height) / mapping.virtualHeight;
    mapping.targetCentreX = static_cast<float>(clientWidth) * 0.5f;
    mapping.targetCentreY = static_cast<float>(clientHeight) * 0.5f;
    return 0;
}

/// Step 8: the frame is drawn straight into the back buffer through a view matrix that maps
/// the visible area onto the picture; the bars are drawn through it too, so they turn into
/// game units. The viewport transform (device = game × scale + offset) maps game points to the
/// very pixels the view matrix puts them on.
int LayOutDirect(const Content& content, int clientWidth, int clientHeight, render::Render& render,
                 ScreenLayout& layout, ScreenMapping& mapping)
{
    const float ox = mapping.offsetX;
    const float sx = static_cast<float>(content.width) / mapping.virtualWidth;
    const float sy = static_cast<float>(content.height) / mapping.virtualHeight;
    const float bx = static_cast<float>(clientWidth - content.width) * 0.5f;
    const float by = static_cast<float>(clientHeight - content.height) * 0.5f;
    math::Matrix4 projection;
    if (render.MakeProjection(static_cast<float>(clientWidth), static_cast<float>(clientHeight), false, &projection) !=
        OB_OK)
        return 1;
    layout.render.pixelProjection = false;
    math::Matrix4& view = layout.render.projection;
    view.SetIdentity();
    view.Translate(math::Vector3(-ox, 0.0f, 0.0f));
    view.Scale(math::Vector3(sx, sy, 1.0f));
    view.Translate(math::Vector3(bx, by, 0.0f));
    view *= projection;
    layout.render.viewportScaleX = sx;
    layout.render.viewportScaleY = sy;
    layout.render.viewportOffsetX = bx - ox * sx;
    layout.render.viewportOffsetY = by;
    if (!mapping.barsPresent)
        return 0;
    for (ScreenRect& bar : mapping.bars)
        bar = ScreenRect{(bar.x - bx) / sx + ox, (bar.y - by) / sy, bar.w / sx, bar.h / sy};
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

int ComputeScreenLayout(const ScreenLayoutInput& input, render::Render& render, ScreenLayout& layout,
                        ScreenMapping& mapping)
{
    layout = ScreenLayout();
    mapping = ScreenMapping();
    if (input.designWidth <= 0 || input.designHeight <= 0 || input.maxWidth <= 0)
    {
        OB_LOG(L"Screen layout: the design size %d x %d (at most %d wide) is not positive\n", input.designWidth,
               input.designHeight, input.maxWidth);
        return 1;
    }
    const app::MonitorInfo monitor = PickMonitor(input);
    ChooseWindow(input, monitor, layout);
    const int clientWidth = static_cast<int>(layout.render.width);
    const int clientHeight = static_cast<int>(layout.render.height);
    if (clientWidth <= 0 || clientHeight <= 0)
    {
        OB_LOG(L"Screen layout: the monitor's size %d x %d is not positive\n", clientWidth, clientHeight);
        return 1;
    }
    const Content content = ChooseContent(input, clientWidth, clientHeight, mapping);
    if (content.width <= 0 || content.height <= 0)
    {
        OB_LOG(L"Screen layout: a client area of %d x %d leaves no picture\n", clientWidth, clientHeight);
        return 1;
    }

    mapping.virtualHeight = static_cast<float>(input.designHeight);
    mapping.virtualWidth = static_cast<float>(static_cast<std::int64_t>(content.used.GetWidth()) * input.designHeight /
                                              content.used.GetHeight());
    mapping.offsetX = (static_cast<float>(input.designWidth) - mapping.virtualWidth) * 0.5f;
    mapping.offsetY = 0.0f;

    mapping.inputScaleX = mapping.virtualWidth / static_cast<float>(content.width);
    mapping.inputScaleY = mapping.virtualHeight / static_cast<float>(content.height);
    mapping.inputOffsetX =
        static_cast<float>(content.width - clientWidth) * 0.5f + mapping.offsetX / mapping.inputScaleX;
    mapping.inputOffsetY = static_cast<float>(content.height - clientHeight) * 0.5f;

    if (content.height > input.designHeight)
        return LayOutTarget(input, content, clientWidth, clientHeight, render, layout, mapping);
    return LayOutDirect(content, clientWidth, clientHeight, render, layout, mapping);
}

} // namespace framework
