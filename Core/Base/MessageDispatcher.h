#pragma once

#include "Core/Base/Delegate.h"
#include "Core/Base/NeverDestroyed.h"
#include "Core/Base/SharedPtr.h"

#include <cstddef>
#include <map>

namespace base
{

/// Broadcasts messages of type T to their subscribers, in the order of the subscribers'
/// addresses. A subscriber must unsubscribe before it is destroyed: only its address is kept.
template <typename T>
class MessageDispatcher
{
public:
    /// The handler of a message.
    using Handler = Delegate1<const T&, void>;

    /// Only static operations: there is one dispatcher per message type.
    MessageDispatcher() = delete;

    /// Makes handler (a new delegate, or null) the subscriber's handler, replacing an earlier
    /// one. Always succeeds.
    static bool Subscribe(const void* subscriber, Handler* handler)
    {
        GetSubscribers()[subscriber].Reset(handler);
        return true;
    }

    /// Forgets the subscriber; nothing happens when it is not subscribed.
    static void Unsubscribe(const void* subscriber) { GetSubscribers().erase(subscriber); }

    /// The number of subscribers.
    static std::size_t CountSubscribers() { return GetSubscribers().size(); }

    /// Invokes every non-null handler with message. The walk is over a copy taken first, so a
    /// handler may subscribe or unsubscribe (itself included) meanwhile: the handlers of the
    /// copy are still called, and each stays alive until the walk ends.
    static void Send(const T& message)
    {
        const Subscribers subscribers = GetSubscribers();
        for (const auto& [subscriber, handler] : subscribers)
        {
            if (handler)
                handler->Invoke(message);
        }
    }

private:
    using Subscribers = std::map<const void*, SharedPtr<Handler>>;

    /// The subscribers, created on first use and never destroyed: singletons subscribe and
    /// unsubscribe from their destructors at exit (see NeverDestroyed).
    static Subscribers& GetSubscribers()
    {
        static NeverDestroyed<Subscribers> sSubscribers;
        return sSubscribers.Get();
    }
};

} // namespace base
