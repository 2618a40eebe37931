#pragma once

#include "Core/App/MonitorInfo.h"

#include <vector>

namespace app
{

/// The platform half of the monitor list: the monitors the system reports, in its order.
class MonitorListWin32
{
public:
    /// Empties the list, then appends every monitor the system reports, in its order. A monitor
    /// whose rectangles cannot be read ends the enumeration there. False when the system
    /// reports no monitor at all (no display can be reached); the reason is logged.
    bool Enumerate();

    /// The number of monitors.
    int GetCount() const { return static_cast<int>(mMonitors.size()); }

    /// The monitor at index, or null for an index out of range.
    const MonitorInfo* Get(int index) const;

    /// Appends a monitor to the list.
    void Add(const MonitorInfo& monitor) { mMonitors.push_back(monitor); }

    /// Empties the list.
    void Clear() { mMonitors.clear(); }

private:
    std::vector<MonitorInfo> mMonitors;
};

} // namespace app
