// The print service's stand-in for the demo run: listens on 127.0.0.1 and prints the form
// handler's address, the printServiceUrl the program is built with by default; then a line
// "received: " and the form's fields as JSON per form, so that a test can count the posts.
//
//   qm73-print-standin [--port N]     (default 8102)

#include <iostream>

#include "bridge/json.h"
#include "port_argument.h"
#include "print_standin.h"

int main(int argc, char** argv) {
  constexpr int kDefaultPort = 8102;
  const int port = qm73::standin::portFromArguments(argc, argv, kDefaultPort);
  if (port < 0) {
    std::cerr << "usage: qm73-print-standin [--port N]   (N from 1 to 65535)\n";
    return 2;
  }
  qm73::standin::PrintStandin standin;
  if (!standin.bind(port)) {
    std::cerr << "cannot listen on 127.0.0.1:" << port << " (is another server running there?)\n";
    return 1;
  }
  standin.observe([](const qm73::standin::PrintForm& form) {
    const qm73::Json fields{{"LOTTO_TYPE", form.lottoType},
                            {"LOTTO_STR", form.lottoStr},
                            {"LOTTO_NUM", form.lottoNum},
                            {"LOTTO_POT", form.lottoPot}};
    std::cout << "received: " << fields.dump() << std::endl;
  });
  std::cout << "print stand-in: http://127.0.0.1:" << standin.port() << qm73::standin::kPrintPath << std::endl;
  standin.serve();
  return 0;
}
