#pragma once
// The web engine's persistent per-user profile: what the interface stores survives a
// restart, in the user's data and cache folders under the application's identifier.

#include <webkit2/webkit2.h>

#include <memory>
#include <string_view>

#include "host/gobject_ptr.h"

namespace qm73 {

GObjectPtr<WebKitWebContext> createWebProfile(std::string_view identifier);

using MemorySettingsPtr =
    std::unique_ptr<WebKitMemoryPressureSettings, decltype(&webkit_memory_pressure_settings_free)>;

// How much of its memory the page process gives back, and when (the profile's page
// processes run with these).
MemorySettingsPtr counterPageMemorySettings();

}  // namespace qm73
