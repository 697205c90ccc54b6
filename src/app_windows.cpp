// Start-up of the Windows program. Where the PC has the WebView2 runtime, the interface
// shows in the program's own window (host/webview2_*), with no server at all. Where it
// has none, or the loader DLL beside the program is missing, the program says why in
// its log and falls back to serving the interface on 127.0.0.1 (a free port, the
// launch's random bridge token, Host and Origin checks) in an Edge app window with a
// profile of its own; the commands run on this thread, between its window messages, and
// the program ends when that browser does.
//
// QM73_DEALER_NO_BROWSER=1 opens no browser on the fallback: the program prints the
// launch address (with its token) on standard output and serves until it is ended.

#include <windows.h>

#include <cstdlib>
#include <expected>
#include <iostream>
#include <thread>

#include "app.h"
#include "app_commands.h"
#include "app_guard.h"
#include "dev_server.h"
#include "host/edge_app_window.h"
#include "host/host.h"
#include "host/win32_single_instance.h"
#include "host/win32_ui_dispatcher.h"
#include "issuance/config_location.h"
#include "platform/environment.h"
#include "platform/secure_bytes.h"
#ifdef QM73_WEBVIEW2_HOST
#include "app_host.h"
#include "host/webview2_loader.h"
#endif

namespace qm73 {
namespace {

constexpr std::size_t kBridgeTokenBytes = 16;
constexpr int kWindowWidth = 1152;
constexpr int kWindowHeight = 864;

// Runs this thread's window messages until the browser process ends; with none to wait
// for, until the program is told to quit.
void runUntilBrowserEnds(HANDLE browser) {
  const DWORD waitCount = browser ? 1 : 0;
  for (;;) {
    const DWORD woke = MsgWaitForMultipleObjects(waitCount, &browser, FALSE, INFINITE, QS_ALLINPUT);
    if (browser && woke == WAIT_OBJECT_0) return;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return;
      DispatchMessageW(&message);
    }
  }
}

bool browserWanted() {
  const char* setting = std::getenv("QM73_DEALER_NO_BROWSER");
  return !setting || std::string_view(setting) != "1";
}

std::expected<std::filesystem::path, std::string> browserProfileFolder() {
  const auto local = environmentPath("LOCALAPPDATA");
  if (!local) return std::unexpected(std::string("找不到 LOCALAPPDATA，無法放置瀏覽器設定檔"));
  return *local / kApplicationId / "Edge";
}

// The served interface shown until its browser ends; the exit status.
int showInterface(const std::string& address) {
  if (!browserWanted()) {
    std::cout << "interface: " << address << std::endl;
    runUntilBrowserEnds(nullptr);
    return 0;
  }
  const auto profile = browserProfileFolder();
  if (!profile) {
    reportFatalError(profile.error());
    return 1;
  }
  const auto browser = openAppWindow(address, kWindowWidth, kWindowHeight, *profile);
  if (!browser) {
    reportFatalError(browser.error());
    return 1;
  }
  runUntilBrowserEnds(browser->handle());
  return 0;
}

// The interface in the program's own window, where this PC has the WebView2 runtime and
// its loader; why not, otherwise.
#ifdef QM73_WEBVIEW2_HOST
std::expected<int, std::string> runInOwnWindow() {
  const auto loader = WebView2Loader::open(programFolder());
  if (!loader) return std::unexpected(loader.error());
  std::cerr << "web engine: WebView2 " << loader->runtimeVersion() << std::endl;
  Win32UiDispatcher ui;
  return runDesktopHost(ui);
}
#else
std::expected<int, std::string> runInOwnWindow() { return std::unexpected("此版本建置時沒有 WebView2 SDK"); }
#endif

int runOnLoopback() {
  Win32UiDispatcher ui;
  TemporaryDocuments documents;
  CommandTable commands;
  const AssetStore assets;
  registerAppCommands(commands, ui, documents, assets, kProgramJournalFile);
  const auto token = secureRandomHex(kBridgeTokenBytes);
  if (!token) {
    reportFatalError(token.error());
    return 1;
  }
  DevServer server(commands, ui, assets, documents, *token);
  if (!server.bind(0)) {
    reportFatalError("無法在 127.0.0.1 上提供介面");
    return 1;
  }
  std::thread serving([&server] { server.serve(); });
  const int status = showInterface("http://127.0.0.1:" + std::to_string(server.port()) + "/?launch=" + *token);
  server.stop();
  serving.join();
  return status;
}

int runProgram() {
  const SingleInstance instance(kApplicationId);
  if (!instance.first()) {
    bringWindowsForward(L"彩瑤星");
    return 0;
  }
  const auto ran = runInOwnWindow();
  if (ran) return *ran;
  std::cerr << "改以 Edge 顯示 127.0.0.1 上的介面，因為無法使用程式自己的視窗：" << ran.error() << std::endl;
  return runOnLoopback();
}

}  // namespace

int runApp() noexcept { return runReportingFailure(runProgram); }

}  // namespace qm73
