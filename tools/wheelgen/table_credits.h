#pragma once
// The credits the wheel table's lines carry, for the licence list the interface ships: one
// paragraph per distinct credit, naming the entries whose lines it covers. Rewritten with
// the table, so that it names exactly the credited designs the table holds.

#include <expected>
#include <string>
#include <vector>

#include "provenance.h"

namespace qm73::wheelgen {

// Empty when no row carries a credit.
std::string creditsText(const std::vector<ProvenanceRow>& rows);
std::expected<void, std::string> writeCredits(const std::string& path, const std::vector<ProvenanceRow>& rows);

}  // namespace qm73::wheelgen
