#pragma once

namespace orb {

/// The one T of the process. It is never destroyed, so the destructor of any static may still use it.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

}  // namespace orb
