#pragma once
// The picture of one page's payload text, ready for the result screen's view.

#include <string>
#include <string_view>

namespace qm73 {

// The PNG data URL of text's 275 x 275 QR surface. A text that cannot be encoded (empty,
// or too long for version 40 at level L) gives the blank surface, without a message, and
// so does a picture that fails to encode; only when even the blank one fails is it empty.
std::string qrcodeImageDataUrl(std::string_view text);

}  // namespace qm73
