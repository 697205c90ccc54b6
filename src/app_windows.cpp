// Start-up of the Windows program. Where the PC has the WebView2 runtime, the interface
// shows in the program's own window (host/webview2_*), with no server at all. Where it
// has none, or the loader DLL beside the program is missing, the program says why in
// its log and falls back to serving the interface on 127.0.0.1 (a free port, a random
// bridge token that only a launch address hands to a page, once; Host and Origin checks)
// in an Edge app window with a profile of its own; the commands run on this thread,
// between its window messages. On the fallback the program lives as long as its
// interface is open, as its pages tell (PagePresence), whatever becomes of the browser
// process it started; a later start with no window of the program on screen has it open
// the interface again, at a new launch address.
//
// QM73_DEALER_NO_BROWSER=1 opens no browser on the fallback: the program prints each
// launch address on standard output instead.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <expected>
#include <functional>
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

bool browserWanted() {
  const char* setting = std::getenv("QM73_DEALER_NO_BROWSER");
  return !setting || std::string_view(setting) != "1";
}

std::expected<std::filesystem::path, std::string> browserProfileFolder() {
  const auto local = environmentPath("LOCALAPPDATA");
  if (!local) return std::unexpected(std::string("找不到 LOCALAPPDATA，無法放置瀏覽器設定檔"));
  return *local / kApplicationId / "Edge";
}

std::expected<std::string, std::string> randomToken() { return secureRandomHex(kBridgeTokenBytes); }

// Shows the interface at a new launch address: in Edge's app window, or printed.
std::expected<void, std::string> openInterface(BridgeAccess& access, int port) {
  const auto code = access.newLaunchCode();
  if (!code) return std::unexpected(code.error());
  const auto address = "http://127.0.0.1:" + std::to_string(port) + "/?launch=" + *code;
  if (!browserWanted()) {
    std::cout << "interface: " << address << std::endl;
    return {};
  }
  const auto profile = browserProfileFolder();
  if (!profile) return std::unexpected(profile.error());
  return openAppWindow(address, kWindowWidth, kWindowHeight, *profile);
}

// How long to wait for the next window message: until the interface would close.
DWORD millisecondsUntil(PagePresence::Clock::time_point moment) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(moment - PagePresence::Clock::now()).count();
  return static_cast<DWORD>(std::clamp<long long>(left, 0, INFINITE - 1));
}

// Runs this thread's window messages until the interface has closed or the program is
// told to quit; showAgain runs at each request of a later start.
void runWhileInterfaceOpen(const PagePresence& presence, HANDLE showRequests, const std::function<void()>& showAgain) {
  const DWORD waitCount = showRequests ? 1 : 0;
  for (;;) {
    const DWORD wait = millisecondsUntil(presence.closesAt());
    if (wait == 0) {
      std::cerr << "介面已沒有開著的頁面，程式結束" << std::endl;
      return;
    }
    const DWORD woke = MsgWaitForMultipleObjects(waitCount, &showRequests, FALSE, wait, QS_ALLINPUT);
    if (showRequests && woke == WAIT_OBJECT_0) showAgain();
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return;
      DispatchMessageW(&message);
    }
  }
}

// The served interface, shown until it has closed; the exit status.
int showInterface(BridgeAccess& access, const PagePresence& presence, HANDLE showRequests, int port) {
  if (auto opened = openInterface(access, port); !opened) {
    reportFatalError(opened.error());
    return 1;
  }
  runWhileInterfaceOpen(presence, showRequests, [&access, port] {
    if (auto opened = openInterface(access, port); !opened) std::cerr << opened.error() << std::endl;
  });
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

int runOnLoopback(const SingleInstance& instance) {
  Win32UiDispatcher ui;
  TemporaryDocuments documents;
  CommandTable commands;
  const AssetStore assets;
  registerAppCommands(commands, ui, documents, assets, kProgramJournalFile);
  const auto token = randomToken();
  if (!token) {
    reportFatalError(token.error());
    return 1;
  }
  BridgeAccess access(*token, randomToken);
  PagePresence presence(PagePresence::Clock::now());
  DevServer server(commands, ui, assets, documents, ProgramAccess{access, presence});
  if (!server.bind(0)) {
    reportFatalError("無法在 127.0.0.1 上提供介面");
    return 1;
  }
  std::thread serving([&server] { server.serve(); });
  const int status = showInterface(access, presence, instance.showRequests(), server.port());
  server.stop();
  serving.join();
  return status;
}

int runProgram() {
  const SingleInstance instance(kApplicationId);
  if (!instance.first()) {
    if (!bringWindowsForward(L"彩瑤星")) instance.askFirstToShow();
    return 0;
  }
  const auto ran = runInOwnWindow();
  if (ran) return *ran;
  std::cerr << "改以 Edge 顯示 127.0.0.1 上的介面，因為無法使用程式自己的視窗：" << ran.error() << std::endl;
  return runOnLoopback(instance);
}

}  // namespace

int runApp() noexcept { return runReportingFailure(runProgram); }

}  // namespace qm73
