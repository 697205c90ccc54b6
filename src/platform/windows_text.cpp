/*
 * Converts text between UTF-8 and the UTF-16 of Windows calls, and fetches system error messages
 * as UTF-8.
 */
#include "platform/windows_text.h"

#include <windows.h>

namespace qm73 {

std::wstring widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  // Without a buffer the call only returns the length needed. As the input length is explicit, no
  // terminating zero is counted.
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

std::string narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), text.data(), size, nullptr, nullptr);
  return text;
}

std::string systemMessage(unsigned long code, const wchar_t* module) {
  wchar_t* buffer = nullptr;
  // Looks up a module that is already loaded and takes no reference, so there is nothing to
  // release.
  const HMODULE source = module ? GetModuleHandleW(module) : nullptr;
  // The system allocates the buffer, hence the pointer's address as argument and the LocalFree
  // below. Inserts such as %1 stay as text, since no arguments are supplied.
  const DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                      (source ? FORMAT_MESSAGE_FROM_HMODULE : 0);
  const DWORD length = FormatMessageW(flags, source, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text = length ? narrow(std::wstring_view(buffer, length)) : std::string();
  LocalFree(buffer);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  if (text.empty()) text = "錯誤碼 " + std::to_string(code);
  return text;
}

}  // namespace qm73
