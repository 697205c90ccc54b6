#pragma once
// Whether a Windows test program runs under Wine rather than Windows. Wine's WinHTTP
// (8.0) neither applies a receive timeout nor lets another thread end a blocked call by
// closing its handle, so a silent server holds an exchange there until it closes the
// connection; the tests of the limits against such a server can only pass on Windows.

#ifdef _WIN32
#include <windows.h>

inline bool runningUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
#else
inline bool runningUnderWine() { return false; }
#endif
