#pragma once
// A group acting on a domain of m points 0..m-1, given by generators, before it is laid on
// the pool (permutation_groups.h).

#include <string>
#include <vector>

namespace qm73::wheelgen {

// A permutation of the domain 0..m-1: the image of each point.
using DomainMap = std::vector<int>;

struct DomainGroup {
  std::string name;
  int domainSize;
  std::vector<DomainMap> generators;
};

DomainMap mapOf(int size, auto&& image) {
  DomainMap map(static_cast<std::size_t>(size));
  for (int x = 0; x < size; ++x) map[static_cast<std::size_t>(x)] = image(x);
  return map;
}

}  // namespace qm73::wheelgen
