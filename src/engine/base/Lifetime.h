#pragma once

#include <memory>

namespace orb {

/// A member that lets its owner hand out callbacks which do nothing once the owner has gone:
///
///     http().get(url, m_lifetime.guard([this](const HttpResponse& reply) { onCatalogue(reply); }));
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class Callback>
    auto guard(Callback callback) const {
        return [alive = std::weak_ptr(m_token), callback = std::move(callback)](auto&&... args) mutable {
            if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }
    /// Cuts off the callbacks handed out so far.
    void renew() { m_token = std::make_shared<char>(); }

private:
    std::shared_ptr<char> m_token = std::make_shared<char>();
};

}  // namespace orb
