/*
 * Carries tasks from other threads to the thread that built the dispatcher, with a message-only
 * window as the wake-up. post queues the task and sends a message if the queue was empty; the
 * owning thread's message loop brings that to handleMessage, which calls runPosted to take the
 * whole queue and run it.
 */
#include "host/win32_ui_dispatcher.h"

#include <windows.h>

#include <stdexcept>

namespace qm73 {
namespace {

constexpr UINT kRunPosted = WM_APP + 1;
constexpr const wchar_t* kWindowClass = L"com.qm73.dealer.ui_dispatcher";

LRESULT CALLBACK handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kRunPosted) {
    auto* dispatcher = reinterpret_cast<Win32UiDispatcher*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (dispatcher) dispatcher->runPosted();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void registerClassOnce() {
  // Registered on first use and shared by later dispatchers; a failure is remembered too, so they
  // throw as well.
  static const ATOM atom = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = handleMessage;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    return RegisterClassExW(&windowClass);
  }();
  if (atom == 0) throw std::runtime_error("無法登記介面執行緒的視窗類別");
}

}  // namespace

Win32UiDispatcher::Win32UiDispatcher() {
  registerClassOnce();
  HWND window =
      CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window) throw std::runtime_error("無法建立介面執行緒的訊息視窗");
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  window_ = window;
}

// Windows lets only the creating thread destroy a window, so the dispatcher must end on that
// thread.
Win32UiDispatcher::~Win32UiDispatcher() { DestroyWindow(static_cast<HWND>(window_)); }

void Win32UiDispatcher::post(std::move_only_function<void()> task) {
  bool first = false;
  {
    std::lock_guard lock(mutex_);
    first = tasks_.empty();
    tasks_.push_back(std::move(task));
  }
  // One message wakes the thread for everything queued before it runs.
  if (first) PostMessageW(static_cast<HWND>(window_), kRunPosted, 0, 0);
}

void Win32UiDispatcher::runPosted() {
  std::deque<std::move_only_function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    due.swap(tasks_);
  }
  // Run outside the lock, so a task may itself call post; its new task waits for another message.
  for (auto& task : due) task();
}

}  // namespace qm73
