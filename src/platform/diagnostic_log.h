#pragma once
// The program's diagnostic log: standard error, one whole line at a time, from any thread.
// The operator is told what went wrong in words; what a library said of it (its own text,
// its codes) goes here, for whoever looks into the fault, and never onto the screen.

#include <string_view>

namespace qm73 {

void logDiagnostic(std::string_view line);

}  // namespace qm73
