#pragma once
// COM for the WebView2 host as mingw-w64 builds it, with neither WRL nor __uuidof: a
// reference that releases itself, and event handlers made from lambdas. Interfaces are
// named by the SDK header's own IID_* constants.

#include <WebView2.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace qm73 {

// Owns one reference to a COM object, or none.
template <typename T>
class ComRef {
 public:
  ComRef() = default;
  // Takes over a reference the caller owns (an out parameter's, a new object's).
  static ComRef adopt(T* object) noexcept {
    ComRef ref;
    ref.object_ = object;
    return ref;
  }
  // Takes a reference of its own (to an argument the caller only lends).
  static ComRef share(T* object) noexcept {
    if (object) object->AddRef();
    return adopt(object);
  }
  ComRef(const ComRef& other) noexcept : ComRef(share(other.object_)) {}
  ComRef(ComRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ComRef& operator=(ComRef other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~ComRef() { reset(); }

  T* get() const noexcept { return object_; }
  T* operator->() const noexcept { return object_; }
  explicit operator bool() const noexcept { return object_ != nullptr; }
  // The slot an out parameter fills; what was held is released first.
  T** put() noexcept {
    reset();
    return &object_;
  }
  void reset() noexcept {
    if (object_) std::exchange(object_, nullptr)->Release();
  }

 private:
  T* object_ = nullptr;
};

// object's interface iid, or none where it has not got it (an older runtime).
template <typename T>
ComRef<T> queryInterface(IUnknown* object, const IID& iid) {
  ComRef<T> result;
  if (object) object->QueryInterface(iid, reinterpret_cast<void**>(result.put()));
  return result;
}

// The UTF-8 of a text the engine hands over (CoTaskMemAlloc'd), which is freed; "" for none.
std::string takeEngineText(LPWSTR text);

// "0x80070002: " and the system's words for it.
std::string hresultText(HRESULT result);

// A callback that an engine handler settles, or the call that should have started that
// handler when it fails at once: the first of the two to settle is heard, and only it.
// Copies share the one callback.
template <typename Result>
class SettleOnce {
 public:
  explicit SettleOnce(std::move_only_function<void(Result)> callback)
      : callback_(std::make_shared<std::move_only_function<void(Result)>>(std::move(callback))) {}
  void operator()(Result result) const {
    if (*callback_) std::exchange(*callback_, nullptr)(std::move(result));
  }

 private:
  std::shared_ptr<std::move_only_function<void(Result)>> callback_;
};

namespace detail {

// The handler interfaces declare no virtual destructor: a handler is final and deleted
// only through its own type, by its last Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
template <typename Interface, typename Call, typename... Args>
class Handler final : public Interface {
 public:
  Handler(const IID& iid, Call call) : iid_(iid), call_(std::move(call)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (!IsEqualIID(iid, iid_) && !IsEqualIID(iid, IID_IUnknown)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    *object = static_cast<Interface*>(this);
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE Invoke(Args... args) override { return call_(args...); }

 private:
  const IID iid_;
  Call call_;
  std::atomic<ULONG> references_{1};
};
#pragma GCC diagnostic pop

template <typename Method>
struct InvokeSignature;
template <typename Interface, typename... Args>
struct InvokeSignature<HRESULT (STDMETHODCALLTYPE Interface::*)(Args...)> {
  template <typename Call>
  using HandlerOf = Handler<Interface, Call, Args...>;
};

}  // namespace detail

// A new handler of Interface, whose IID is iid, that answers each Invoke with call(its
// arguments). The caller owns its one reference; the engine takes its own.
template <typename Interface, typename Call>
ComRef<Interface> makeHandler(const IID& iid, Call call) {
  using Made = typename detail::InvokeSignature<decltype(&Interface::Invoke)>::template HandlerOf<Call>;
  return ComRef<Interface>::adopt(new Made(iid, std::move(call)));
}

}  // namespace qm73
