// Start-up of the Windows program. Until the embedded engine can be had, the interface is
// served on 127.0.0.1 (a free port, a random bridge token that only a launch address hands
// to a page, once; Host and Origin checks) and shown in an Edge app window with a profile
// of its own; the commands run on this thread, between its window messages. The program
// ends when that browser does.
//
// QM73_DEALER_NO_BROWSER=1 opens no browser: the program prints the launch address on
// standard output and serves until it is ended.

#include <windows.h>

#include <cstdlib>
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

std::expected<std::string, std::string> randomToken() { return secureRandomHex(kBridgeTokenBytes); }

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

int runProgram() {
  const SingleInstance instance(kApplicationId);
  if (!instance.first()) {
    bringWindowsForward(L"彩瑤星");
    return 0;
  }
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
  const auto launchCode = access.newLaunchCode();
  if (!launchCode) {
    reportFatalError(launchCode.error());
    return 1;
  }
  DevServer server(commands, ui, assets, documents, ProgramAccess{access});
  if (!server.bind(0)) {
    reportFatalError("無法在 127.0.0.1 上提供介面");
    return 1;
  }
  std::thread serving([&server] { server.serve(); });
  const int status = showInterface("http://127.0.0.1:" + std::to_string(server.port()) + "/?launch=" + *launchCode);
  server.stop();
  serving.join();
  return status;
}

}  // namespace

int runApp() noexcept { return runReportingFailure(runProgram); }

}  // namespace qm73
