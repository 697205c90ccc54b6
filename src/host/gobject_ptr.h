#pragma once
// Owning pointers for the GLib objects the host keeps.

#include <glib-object.h>

#include <memory>

namespace qm73 {

struct GObjectUnref {
  void operator()(gpointer object) const noexcept { g_object_unref(object); }
};

template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

}  // namespace qm73
