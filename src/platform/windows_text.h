#pragma once
// UTF-8, the text of every shared interface, to and from the UTF-16 of Windows calls.
// Only the Windows files include this.

#include <string>
#include <string_view>

namespace qm73 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

// The system's description of an error code, in UTF-8 without the trailing line break;
// module names a DLL whose message table to look in first (WinHTTP has its own).
std::string systemMessage(unsigned long code, const wchar_t* module = nullptr);

}  // namespace qm73
