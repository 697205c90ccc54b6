// The handlers every WebView2 event is answered with: the engine holds them by COM's
// rules, so a wrong count leaks a lambda's captures or frees them while still in use.

#include "host/webview2_com.h"

#include <gtest/gtest.h>

#include <memory>

namespace qm73 {
namespace {

using Handler = ICoreWebView2WebMessageReceivedEventHandler;

TEST(WebView2Com, AHandlerAnswersItsOwnInterfaceAndIUnknownOnly) {
  const auto handler =
      makeHandler<Handler>(IID_ICoreWebView2WebMessageReceivedEventHandler,
                           [](ICoreWebView2*, ICoreWebView2WebMessageReceivedEventArgs*) { return S_OK; });
  // A successful QueryInterface adds a reference, so each round releases the one it got; otherwise
  // the handler would outlive the test.
  for (const IID* iid : {&IID_ICoreWebView2WebMessageReceivedEventHandler, &IID_IUnknown}) {
    void* answered = nullptr;
    ASSERT_EQ(handler->QueryInterface(*iid, &answered), S_OK);
    EXPECT_EQ(answered, handler.get());
    static_cast<IUnknown*>(answered)->Release();
  }
  // Starts out non-null, so the null check below proves that the refusal itself cleared the
  // pointer, as COM requires.
  void* refused = &refused;
  EXPECT_EQ(handler->QueryInterface(IID_ICoreWebView2NavigationStartingEventHandler, &refused), E_NOINTERFACE);
  EXPECT_EQ(refused, nullptr);
  EXPECT_EQ(handler->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST(WebView2Com, AHandlerPassesItsArgumentsAndAnswerThrough) {
  ICoreWebView2* seen = nullptr;
  // A made-up address that is compared and never dereferenced.
  const auto sender = reinterpret_cast<ICoreWebView2*>(0x1234);
  const auto handler = makeHandler<Handler>(IID_ICoreWebView2WebMessageReceivedEventHandler,
                                            [&seen](ICoreWebView2* from, ICoreWebView2WebMessageReceivedEventArgs*) {
                                              seen = from;
                                              // An error code other than S_OK shows that the
                                              // lambda's own answer comes back.
                                              return E_ABORT;
                                            });
  EXPECT_EQ(handler->Invoke(sender, nullptr), E_ABORT);
  EXPECT_EQ(seen, sender);
}

TEST(WebView2Com, AHandlerLivesUntilItsLastReferenceIsReleased) {
  auto captured = std::make_shared<int>(0);
  // The pointer is moved into the lambda next, which leaves the handler as its sole owner, so
  // watch expires exactly when the handler is destroyed.
  const std::weak_ptr<int> watch = captured;
  auto handler = makeHandler<Handler>(
      IID_ICoreWebView2WebMessageReceivedEventHandler,
      [captured = std::move(captured)](ICoreWebView2*, ICoreWebView2WebMessageReceivedEventArgs*) { return S_OK; });
  {
    const auto engineHeld = ComRef<Handler>::share(handler.get());  // as the engine takes its own
    // Drops the first reference while the shared one remains, so the captures must survive until
    // the block ends and engineHeld releases the last.
    handler.reset();
    EXPECT_FALSE(watch.expired()) << "released while the engine still holds it";
  }
  EXPECT_TRUE(watch.expired()) << "the last release left the handler alive";
}

TEST(WebView2Com, SettlesOnceWhicheverSideComesFirst) {
  int heard = 0;
  int last = 0;
  const SettleOnce<int> settle([&](int value) {
    ++heard;
    last = value;
  });
  // Copies share one settled state, so the call through this copy also uses up the original: the 1
  // is heard and the later 2 is ignored.
  const SettleOnce<int> engineCopy = settle;
  engineCopy(1);
  settle(2);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(last, 1);
}

}  // namespace
}  // namespace qm73
