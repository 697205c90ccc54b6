#include "host/win32_single_instance.h"

#include <windows.h>

#include <string>

#include "platform/windows_text.h"

namespace qm73 {
namespace {

BOOL CALLBACK raiseIfTitled(HWND window, LPARAM data) {
  const auto& prefix = *reinterpret_cast<const std::wstring_view*>(data);
  wchar_t title[256];
  const int length = GetWindowTextW(window, title, static_cast<int>(std::size(title)));
  if (IsWindowVisible(window) && std::wstring_view(title, static_cast<std::size_t>(length)).starts_with(prefix)) {
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
  }
  return TRUE;
}

}  // namespace

// The session's local namespace: another user signed in to the same PC runs a program of
// their own.
SingleInstance::SingleInstance(std::string_view identifier)
    : mutex_(CreateMutexW(nullptr, FALSE, (L"Local\\" + widen(identifier)).c_str())),
      first_(mutex_ != nullptr && GetLastError() != ERROR_ALREADY_EXISTS) {}

SingleInstance::~SingleInstance() {
  if (mutex_) CloseHandle(mutex_);
}

void bringWindowsForward(std::wstring_view titlePrefix) {
  EnumWindows(raiseIfTitled, reinterpret_cast<LPARAM>(&titlePrefix));
}

}  // namespace qm73
