#pragma once
// The web engine's persistent per-user profile: what the interface stores survives a
// restart, in the user's data and cache folders under the application's identifier.

#include <webkit2/webkit2.h>

#include <string_view>

#include "host/gobject_ptr.h"

namespace qm73 {

GObjectPtr<WebKitWebContext> createWebProfile(std::string_view identifier);

}  // namespace qm73
