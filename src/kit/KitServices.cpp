/*
 * Keeps one borrowed services pointer for the whole program and hands out a shared do-nothing
 * default while it is null.
 */
#include "kit/KitServices.h"

namespace orb {
namespace {

KitServices* g_installed = nullptr;

}  // namespace

void setKitServices(KitServices* services) {
    g_installed = services;
}

KitServices& kitServices() {
    static KitServices defaults;
    return g_installed ? *g_installed : defaults;
}

}  // namespace orb
