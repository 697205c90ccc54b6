#include "host/webview2_window.h"

#include "platform/windows_text.h"

namespace qm73 {
namespace {

constexpr const wchar_t* kWindowClass = L"com.qm73.dealer.window";
constexpr int kIconResource = 1;  // app_windows.rc

DWORD windowStyle(bool resizable) {
  return resizable ? WS_OVERLAPPEDWINDOW : WS_OVERLAPPEDWINDOW & ~static_cast<DWORD>(WS_THICKFRAME | WS_MAXIMIZEBOX);
}

HICON programIcon(int sizeMetric) {
  const int size = GetSystemMetrics(sizeMetric);
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

}  // namespace

WebView2Window::WebView2Window(PixelSize logicalSize, Closed closed)
    : logicalSize_(logicalSize), closed_(std::move(closed)) {}

std::expected<std::unique_ptr<WebView2Window>, std::string> WebView2Window::open(const WindowSpec& spec,
                                                                                 Closed closed) {
  static const ATOM windowClass = [] {
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.lpfnWndProc = handleMessage;
    description.hInstance = GetModuleHandleW(nullptr);
    description.hIcon = programIcon(SM_CXICON);
    description.hIconSm = programIcon(SM_CXSMICON);
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    description.lpszClassName = kWindowClass;
    return RegisterClassExW(&description);
  }();
  if (windowClass == 0) return std::unexpected("無法登記視窗類別：" + systemMessage(GetLastError()));

  std::unique_ptr<WebView2Window> window(new WebView2Window({spec.width, spec.height}, std::move(closed)));
  // Made hidden where the system places it, then sized at that display's scale.
  if (!CreateWindowExW(0, kWindowClass, widen(spec.title).c_str(), windowStyle(spec.resizable), CW_USEDEFAULT,
                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr),
                       window.get())) {
    return std::unexpected("無法建立視窗「" + spec.title + "」：" + systemMessage(GetLastError()));
  }
  window->sizeFor(GetDpiForWindow(window->window_), 0, 0, SWP_NOMOVE);
  ShowWindow(window->window_, SW_SHOWNORMAL);
  return window;
}

WebView2Window::~WebView2Window() {
  closed_ = nullptr;
  closeView();
  if (window_) DestroyWindow(window_);
}

void WebView2Window::attachView(ICoreWebView2Environment* environment, ViewReady ready) {
  ready_ = std::move(ready);
  const auto handler = makeHandler<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler>(
      IID_ICoreWebView2CreateCoreWebView2ControllerCompletedHandler,
      [self = std::weak_ptr(self_)](HRESULT result, ICoreWebView2Controller* controller) -> HRESULT {
        if (const auto window = self.lock()) {
          (*window)->viewMade(result, controller);
        } else if (controller) {
          controller->Close();  // its window closed while the view was being made
        }
        return S_OK;
      });
  const HRESULT started = environment->CreateCoreWebView2Controller(window_, handler.get());
  if (FAILED(started)) {
    std::exchange(ready_, nullptr)(std::unexpected("無法啟動網頁檢視（" + hresultText(started) + "）"));
  }
}

void WebView2Window::viewMade(HRESULT result, ICoreWebView2Controller* controller) {
  auto ready = std::exchange(ready_, nullptr);
  if (!ready) return;
  if (FAILED(result) || !controller) {
    ready(std::unexpected("無法建立網頁檢視（" + hresultText(result) + "）"));
    return;
  }
  controller_ = ComRef<ICoreWebView2Controller>::share(controller);
  fitView();
  ComRef<ICoreWebView2> view;
  const HRESULT got = controller_->get_CoreWebView2(view.put());
  if (FAILED(got) || !view) {
    ready(std::unexpected("網頁檢視沒有內容（" + hresultText(got) + "）"));
    return;
  }
  ready(std::move(view));
}

LRESULT CALLBACK WebView2Window::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<WebView2Window*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<WebView2Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self ? self->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT WebView2Window::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      fitView();
      return 0;
    case WM_MOVE:
      // Where the view's own pop-ups (a select's list) open.
      if (controller_) controller_->NotifyParentWindowPositionChanged();
      break;
    case WM_DPICHANGED: {
      // The system suggests where; the size is the same logical size at the new scale.
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      sizeFor(HIWORD(wParam), suggested->left, suggested->top, 0);
      return 0;
    }
    case WM_SETFOCUS:
      if (controller_) controller_->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC);
      return 0;
    case WM_CLOSE:
      closeView();
      DestroyWindow(window_);
      return 0;
    case WM_NCDESTROY: {
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      window_ = nullptr;
      closeView();
      // Last: whoever hears it may destroy this object.
      if (auto closed = std::exchange(closed_, nullptr)) closed();
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void WebView2Window::sizeFor(UINT dpi, int left, int top, UINT flags) {
  const PixelSize client = physicalClientSize(logicalSize_.width, logicalSize_.height, static_cast<int>(dpi));
  RECT frame{0, 0, client.width, client.height};
  AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)), dpi);
  SetWindowPos(window_, nullptr, left, top, frame.right - frame.left, frame.bottom - frame.top,
               flags | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WebView2Window::fitView() {
  RECT client;
  if (controller_ && window_ && GetClientRect(window_, &client)) controller_->put_Bounds(client);
}

void WebView2Window::closeView() {
  if (controller_) std::exchange(controller_, {})->Close();
}

}  // namespace qm73
