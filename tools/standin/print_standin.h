#pragma once
// A stand-in for the remote print service, on this machine's loopback: it takes the print
// form (LOTTO_TYPE, LOTTO_STR, LOTTO_NUM, LOTTO_POT) as the print window posts it and
// answers with a printable page of the payloads as QR codes beside their lines, so the
// whole chain from the result screen to paper can be seen. Tests read back the forms.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "loopback_server.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace qm73::standin {

inline constexpr const char* kPrintPath = "/wp-content/plugins/qm73-lottoQRCode/getQRCode_V4.php";

// The four fields as they arrived, decoded.
struct PrintForm {
  std::string lottoType;
  std::string lottoStr;
  std::string lottoNum;
  std::string lottoPot;

  friend bool operator==(const PrintForm&, const PrintForm&) = default;
};

// The printable page for a form: one section per page of the order, its QR code and its
// numbered lines. Every value from the form is escaped.
std::string printablePage(const PrintForm& form);

class PrintStandin {
 public:
  PrintStandin();
  ~PrintStandin();
  PrintStandin(const PrintStandin&) = delete;
  PrintStandin& operator=(const PrintStandin&) = delete;

  // Port 0 takes any free port. Listens on 127.0.0.1 only.
  bool bind(int port);
  int port() const { return server_.port(); }
  void serve();  // blocks until stop()
  void stop();

  std::vector<PrintForm> received() const;
  // Called with each complete form once it is answered, one at a time, on a server
  // thread; set it before serve().
  void observe(std::function<void(const PrintForm&)> observer) { observer_ = std::move(observer); }

 private:
  void handle(const httplib::Request& request, httplib::Response& response);

  LoopbackServer server_;
  mutable std::mutex mutex_;
  std::vector<PrintForm> received_;
  std::function<void(const PrintForm&)> observer_;
};

}  // namespace qm73::standin
