/*
 * Wraps each task in a GLib idle source attached to the context taken at construction, whose loop
 * then runs it.
 */
#include "host/glib_ui_dispatcher.h"

namespace qm73 {
namespace {

using Task = std::move_only_function<void()>;

gboolean runTask(gpointer data) {
  (*static_cast<Task*>(data))();
  // Removing the source makes the task run once.
  return G_SOURCE_REMOVE;
}

void deleteTask(gpointer data) { delete static_cast<Task*>(data); }

}  // namespace

GlibUiDispatcher::GlibUiDispatcher() : context_(g_main_context_ref_thread_default()) {}

GlibUiDispatcher::~GlibUiDispatcher() { g_main_context_unref(context_); }

void GlibUiDispatcher::post(Task task) {
  // Idle sources of one priority run first come, first served.
  GSource* source = g_idle_source_new();
  // Idle sources default to a lower priority, which would let other events hold tasks back.
  g_source_set_priority(source, G_PRIORITY_DEFAULT);
  // The source owns the heap copy; deleteTask frees it even if the task never ran.
  g_source_set_callback(source, runTask, new Task(std::move(task)), deleteTask);
  g_source_attach(source, context_);
  g_source_unref(source);
}

}  // namespace qm73
