#pragma once

namespace orb {

/// A static value whose destructor does not run when the process exits.
template <class T>
union Lasting {
    constexpr Lasting() : value() {}
    ~Lasting() {}

    T value;
};

}  // namespace orb
