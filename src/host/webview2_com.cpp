#include "host/webview2_com.h"

#include <cstdio>

#include "platform/windows_text.h"

namespace qm73 {

std::string takeEngineText(LPWSTR text) {
  std::string utf8 = text ? narrow(text) : std::string();
  CoTaskMemFree(text);
  return utf8;
}

std::string hresultText(HRESULT result) {
  const auto code = static_cast<unsigned long>(result);
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%08lx", code);
  return std::string(hex) + ": " + systemMessage(code);
}

}  // namespace qm73
