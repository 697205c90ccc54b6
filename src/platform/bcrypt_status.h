#pragma once
// What the Windows cryptography calls report, in the words every platform uses.

#include <string>
#include <string_view>

namespace qm73 {

// "加密失敗：" what; the call's status code goes to the diagnostic log.
std::string bcryptFailure(std::string_view what, long status);

}  // namespace qm73
