#pragma once

namespace app
{

/// One monitor: its whole rectangle and its work area (the part that panels and docks leave
/// free), in desktop pixels.
struct MonitorInfo
{
    int x = 0;            ///< left edge of the monitor
    int y = 0;            ///< top edge of the monitor
    int width = 0;        ///< the monitor's width
    int height = 0;       ///< the monitor's height
    int workX = 0;        ///< left edge of the work area
    int workY = 0;        ///< top edge of the work area
    int workWidth = 0;    ///< the work area's width
    int workHeight = 0;   ///< the work area's height
    bool primary = false; ///< the system's primary monitor
};

} // namespace app
