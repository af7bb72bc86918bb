#pragma once

#include "engine/core/Faults.h"
#include "engine/core/Handle.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

/// One listener's place in a CallbackList. Dropping it does not unsubscribe.
class Subscription {
public:
    struct State {
        Life Listener;
        bool IsCancelled = false;
        bool IsActive() const { return Listener && !IsCancelled; }
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<State> state) : _state(std::move(state)) {}

    void Cancel()
    {
        if (const auto state = _state.lock())
            state->IsCancelled = true;
    }

private:
    std::weak_ptr<State> _state;
};

/// Listeners, called in the order in which they subscribed. A subscription ends with its listener.
/// The list may be changed, or destroyed, while it is raised: newcomers wait for the next time, leavers are not called.
template <class... Arguments>
class CallbackList {
public:
    /// The callback is a member function of the listener or any callable. It takes all of the arguments or none.
    template <class Listener, class Callback>
    Subscription Subscribe(Listener& listener, Callback callback)
    {
        return Add(listener.GetLife(), Adapt(listener, std::move(callback)), false);
    }

    /// For the next time only.
    template <class Listener, class Callback>
    Subscription SubscribeOnce(Listener& listener, Callback callback)
    {
        return Add(listener.GetLife(), Adapt(listener, std::move(callback)), true);
    }

    /// Ends every subscription of the listener to this list.
    void Unsubscribe(const Mortal& listener)
    {
        const Life life = listener.GetLife();
        for (const auto& entry : _entries)
            entry->IsCancelled |= entry->Listener == life;
    }

    void Raise(Arguments... arguments) const
    {
        const auto entries = _entries;
        for (const auto& entry : entries) {
            if (!entry->IsActive())
                continue;
            entry->IsCancelled = entry->IsOnce;
            Faults::Contain([&] { entry->Callback(arguments...); });
        }
    }

private:
    using Function = std::function<void(Arguments...)>;

    struct Entry : Subscription::State {
        Function Callback;
        bool IsOnce = false;
    };

    template <class Listener, class Callback>
    static Function Adapt([[maybe_unused]] Listener& listener, Callback callback)
    {
        if constexpr (std::is_member_function_pointer_v<Callback>)
            return Adapt(listener, std::bind_front(callback, &listener));
        else if constexpr (std::is_invocable_v<Callback&, Arguments...>)
            return callback;
        else
            return [callback](Arguments...) mutable { callback(); };
    }

    Subscription Add(Life listener, Function callback, bool isOnce)
    {
        // Ended subscriptions are swept out once the list has doubled since the last sweep. Thousands of pictures
        // and labels join some lists one by one, and sweeping for each of them walked the whole list each time.
        if (_entries.size() >= _sweepAt) {
            std::erase_if(_entries, [](const auto& entry) { return !entry->IsActive(); });
            _sweepAt = std::max(2 * _entries.size(), FEWEST_SWEPT);
        }
        _entries.push_back(std::make_shared<Entry>(Entry{{std::move(listener)}, std::move(callback), isOnce}));
        return Subscription(_entries.back());
    }

    static constexpr size_t FEWEST_SWEPT = 16;

    std::vector<std::shared_ptr<Entry>> _entries;
    size_t _sweepAt = 0;
};
