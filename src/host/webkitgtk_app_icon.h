#pragma once
// The application's icon, compiled in at every size the desktop asks for.

namespace qm73 {

// Makes it the icon of every window the process opens; call after the toolkit starts.
void setApplicationIcon();

}  // namespace qm73
