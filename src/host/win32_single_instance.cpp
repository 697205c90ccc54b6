#include "host/win32_single_instance.h"

#include <windows.h>

#include <string>

#include "platform/windows_text.h"

namespace qm73 {
namespace {

struct WindowSearch {
  std::wstring_view prefix;
  bool found = false;
};

BOOL CALLBACK raiseIfTitled(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<WindowSearch*>(data);
  wchar_t title[256];
  const int length = GetWindowTextW(window, title, static_cast<int>(std::size(title)));
  if (IsWindowVisible(window) &&
      std::wstring_view(title, static_cast<std::size_t>(length)).starts_with(search.prefix)) {
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
    search.found = true;
  }
  return TRUE;
}

}  // namespace

// The session's local namespace: another user signed in to the same PC runs a program of
// their own. Whichever start comes first makes the event; a later one opens it.
SingleInstance::SingleInstance(std::string_view identifier)
    : mutex_(CreateMutexW(nullptr, FALSE, (L"Local\\" + widen(identifier)).c_str())),
      showRequests_(nullptr),
      first_(mutex_ != nullptr && GetLastError() != ERROR_ALREADY_EXISTS) {
  showRequests_ = CreateEventW(nullptr, FALSE, FALSE, (L"Local\\" + widen(identifier) + L".show").c_str());
}

SingleInstance::~SingleInstance() {
  if (showRequests_) CloseHandle(showRequests_);
  if (mutex_) CloseHandle(mutex_);
}

void SingleInstance::askFirstToShow() const {
  AllowSetForegroundWindow(ASFW_ANY);
  if (showRequests_) SetEvent(showRequests_);
}

bool bringWindowsForward(std::wstring_view titlePrefix) {
  WindowSearch search{titlePrefix};
  EnumWindows(raiseIfTitled, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace qm73
