#pragma once
// WebView2.h includes "EventToken.h"; the mingw-w64 sysroot spells it in lower case.
#include <eventtoken.h>
