// The fatal report of the Windows program: standard error, where one is attached, and a
// message box the operator has to acknowledge.

#include <windows.h>

#include <iostream>

#include "host/host.h"
#include "platform/windows_text.h"

namespace qm73 {

void reportFatalError(std::string_view detail) {
  std::cerr << kFatalErrorText << ": " << detail << std::endl;
  const std::wstring text = widen(std::string(kFatalErrorText) + "\n\n" + std::string(detail));
  MessageBoxW(nullptr, text.c_str(), L"彩瑤星", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace qm73
