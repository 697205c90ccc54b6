#pragma once
// One top-level window of the program and the web view that fills it. Its client area
// is the spec's size in logical pixels at the display's scale, and stays so when the
// window moves to a display of another scale; one that is not resizable has neither a
// sizing border nor a maximise button. Its icon is the program's.

#include <expected>
#include <functional>
#include <memory>
#include <string>

#include "host/host.h"
#include "host/webview2_com.h"
#include "host/window_geometry.h"

namespace qm73 {

class WebView2Window {
 public:
  using Closed = std::move_only_function<void()>;
  using ViewReady = std::move_only_function<void(std::expected<ComRef<ICoreWebView2>, std::string>)>;

  // Shows a window for spec (its size and title). closed is called once the user has
  // closed it; the window may be destroyed from there.
  static std::expected<std::unique_ptr<WebView2Window>, std::string> open(const WindowSpec& spec, Closed closed);

  // Closes the view and the window, without calling closed.
  ~WebView2Window();
  WebView2Window(const WebView2Window&) = delete;
  WebView2Window& operator=(const WebView2Window&) = delete;

  // Fills the window with a view of environment. ready gets the view, or why there is
  // none, once: through the thread's messages, or at once when it cannot start; never
  // after this window is gone.
  void attachView(ICoreWebView2Environment* environment, ViewReady ready);

 private:
  WebView2Window(PixelSize logicalSize, Closed closed);

  static LRESULT CALLBACK handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void sizeFor(UINT dpi, int left, int top, UINT flags);
  void fitView();
  void viewMade(HRESULT result, ICoreWebView2Controller* controller);
  void closeView();

  PixelSize logicalSize_;
  Closed closed_;
  HWND window_ = nullptr;
  ComRef<ICoreWebView2Controller> controller_;
  ViewReady ready_;
  // Handlers the engine holds may outlive the window; they reach it only through this.
  std::shared_ptr<WebView2Window*> self_ = std::make_shared<WebView2Window*>(this);
};

}  // namespace qm73
