#include "host/edge_app_window.h"

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <optional>

#include "platform/environment.h"
#include "platform/windows_text.h"

namespace qm73 {
namespace {

// Where Edge's installer registers it, per user first; then its usual folders.
std::optional<std::filesystem::path> findEdge() {
  constexpr const wchar_t* kAppPath = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\msedge.exe";
  for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    wchar_t path[MAX_PATH];
    // RegGetValueW counts bytes, not characters, and overwrites size, so it is set again for each
    // root.
    DWORD size = sizeof path;
    // A registration can outlive the program it names, so the file must exist as well.
    if (RegGetValueW(root, kAppPath, nullptr, RRF_RT_REG_SZ, nullptr, path, &size) == ERROR_SUCCESS &&
        std::filesystem::exists(path)) {
      return std::filesystem::path(path);
    }
  }
  for (const char* folder : {"ProgramFiles(x86)", "ProgramFiles", "LOCALAPPDATA"}) {
    const auto base = environmentPath(folder);
    if (!base) continue;
    const auto edge = *base / "Microsoft" / "Edge" / "Application" / "msedge.exe";
    if (std::filesystem::exists(edge)) return edge;
  }
  return std::nullopt;
}

std::wstring quoted(const std::wstring& argument) { return L"\"" + argument + L"\""; }

std::expected<void, std::string> startEdge(const std::filesystem::path& edge, std::string_view address, int width,
                                           int height, const std::filesystem::path& profileFolder) {
  std::wstring command = quoted(edge.wstring()) + L" --app=" + quoted(widen(address)) + L" --user-data-dir=" +
                         quoted(profileFolder.wstring()) + L" --window-size=" + std::to_wstring(width) + L"," +
                         std::to_wstring(height) + L" --no-first-run --no-default-browser-check";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(edge.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
    return std::unexpected("無法啟動 Microsoft Edge：" + systemMessage(GetLastError()));
  }
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return {};
}

}  // namespace

std::expected<void, std::string> openAppWindow(std::string_view address, int width, int height,
                                               const std::filesystem::path& profileFolder) {
  if (const auto edge = findEdge()) return startEdge(*edge, address, width, height, profileFolder);
  const auto opened = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", widen(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (opened <= 32) return std::unexpected(std::string("找不到 Microsoft Edge，也無法開啟預設瀏覽器"));
  return {};
}

}  // namespace qm73
