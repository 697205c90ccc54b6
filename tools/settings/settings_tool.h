#pragma once
// qm73-dealer-settings: how a counter sets the service addresses, the cipher key and
// the operator credential.
//
//   show                        addresses, and only whether each secret is set
//   set apiUrl URL              issuing service base address
//   set printServiceUrl URL     print service form handler
//   set apiCipherKey            32 hexadecimal digits, read from standard input
//   set access_token            the credential, read from standard input
//   clear NAME                  back to the build default / not set
//   reset settings              settings.json moved aside: the build defaults again
//   reset secrets               no secret set any more (a secrets file is moved aside)

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

namespace qm73 {

// Exit status: 0 done, 1 refused or failed, 2 not a command. Secrets are only ever read
// from in; a prompt goes to err when interactive. No secret is ever written to out or err.
int runSettingsTool(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out, std::ostream& err,
                    bool interactive = false);

}  // namespace qm73
