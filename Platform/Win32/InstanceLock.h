#pragma once

// The single-instance lock of a window: a listening Unix socket in the abstract namespace,
// named after the window's class and title and the user. Another process of the same user
// finds the window through it and sends it show commands (and, from tests, close requests).
// Not part of the Win32 surface.

#include <string>
#include <string_view>
#include <vector>

namespace win32::detail
{

/// A held lock and the connections of the processes that talk to it.
class InstanceLock
{
public:
    InstanceLock() = default;

    /// Closes the socket and every connection; the name is free again.
    ~InstanceLock();

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// The request that asks the holder's window to close; every other request is a show
    /// command (SW_*).
    static constexpr int kCloseRequest = 0xFF;

    /// The lock's name for a window class and title, for the current user.
    static std::string NameFor(std::wstring_view className, std::wstring_view title);

    /// Starts holding the name. False when another process holds it or no socket can be made.
    bool Hold(const std::string& name);

    /// The show commands that other processes sent since the last call, in order.
    std::vector<int> TakeRequests();

    /// True when some process holds the name. Never waits.
    static bool IsHeld(const std::string& name);

    /// Sends a show command to the process that holds the name. False when none does, or when
    /// the holder takes no connection now. Never waits.
    static bool Send(const std::string& name, int command);

private:
    /// Reads what a connection sent; false once it has closed.
    bool ReadClient(int client, std::vector<int>& requests);

    int mListener = -1;
    std::vector<int> mClients;
};

} // namespace win32::detail
