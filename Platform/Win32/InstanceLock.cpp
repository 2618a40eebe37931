#include "Platform/Win32/InstanceLock.h"

#include "Platform/Win32/Utf8.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace win32::detail
{

namespace
{

constexpr int kBacklog = 8;

/// FNV-1a, 64 bits.
std::uint64_t Hash(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

/// The abstract-namespace address of a name (a leading zero byte, no terminator).
socklen_t MakeAddress(const std::string& name, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    address.sun_path[0] = '\0';
    name.copy(address.sun_path + 1, sizeof(address.sun_path) - 1);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

/// A socket connected to the holder of name; -1 when none can be made. held tells whether some
/// process holds the name (a holder too busy to take the connection still holds it).
int Connect(const std::string& name, bool& held)
{
    held = false;
    // Never blocking: a holder that hangs must not hang the caller.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    sockaddr_un address;
    const socklen_t length = MakeAddress(name, address);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) != 0)
    {
        held = errno == EAGAIN;
        ::close(socket);
        return -1;
    }
    held = true;
    return socket;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

InstanceLock::~InstanceLock()
{
    for (const int client : mClients)
        ::close(client);
    if (mListener >= 0)
        ::close(mListener);
}

// ---------------------------------------------------------------------------------------------
// Public operations

std::string InstanceLock::NameFor(std::wstring_view className, std::wstring_view title)
{
    const std::string key = EncodeUtf8(className) + '\n' + EncodeUtf8(title);
    char name[80];
    std::snprintf(name, sizeof(name), "win32-window/%u/%016llx", static_cast<unsigned>(::getuid()),
                  static_cast<unsigned long long>(Hash(key)));
    return name;
}

bool InstanceLock::Hold(const std::string& name)
{
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return false;
    sockaddr_un address;
    const socklen_t length = MakeAddress(name, address);
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(listener, kBacklog) != 0)
    {
        ::close(listener);
        return false;
    }
    mListener = listener;
    return true;
}

std::vector<int> InstanceLock::TakeRequests()
{
    std::vector<int> requests;
    if (mListener < 0)
        return requests;
    for (;;)
    {
        const int client = ::accept4(mListener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0)
            break;
        mClients.push_back(client);
    }
    std::erase_if(mClients,
                  [&](int client)
                  {
                      if (ReadClient(client, requests))
                          return false;
                      ::close(client);
                      return true;
                  });
    return requests;
}

bool InstanceLock::IsHeld(const std::string& name)
{
    bool held = false;
    const int socket = Connect(name, held);
    if (socket >= 0)
        ::close(socket);
    return held;
}

bool InstanceLock::Send(const std::string& name, int command)
{
    bool held = false;
    const int socket = Connect(name, held);
    if (socket < 0)
        return false;
    const unsigned char byte = static_cast<unsigned char>(command);
    const bool sent = ::send(socket, &byte, 1, MSG_NOSIGNAL) == 1;
    ::close(socket);
    return sent;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool InstanceLock::ReadClient(int client, std::vector<int>& requests)
{
    unsigned char bytes[16];
    for (;;)
    {
        const ssize_t count = ::recv(client, bytes, sizeof(bytes), 0);
        if (count > 0)
        {
            requests.insert(requests.end(), bytes, bytes + count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // Nothing more for now, or the sender has gone.
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

} // namespace win32::detail
