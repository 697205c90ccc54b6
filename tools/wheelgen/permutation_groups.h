#pragma once
// Groups of permutations of the pool that orbit search draws lines from, each given by
// generators. A group acts on a domain of m points (the integers mod m, a finite field
// GF(q), or the projective line over it), laid `copies` times side by side on the pool,
// the same permutation on every copy, with the pool's remaining positions fixed.

#include <string>
#include <vector>

namespace qm73::wheelgen {

using Permutation = std::vector<int>;  // image of each pool position, 0-based

struct PermutationGroup {
  std::string name;  // e.g. "PSL(2,7) on 3 copies, 0 fixed"
  std::vector<Permutation> generators;
};

// Every group of the families below whose copies and fixed points fill a pool of
// `poolSize` with at most `mostFixed` fixed points:
// - cyclic groups x -> x + 1 mod m;
// - affine groups x -> a x + b over GF(q), q a prime power, a in a subgroup of the
//   multiplicative group (AGL(1,q) when it is the whole group, the translations alone
//   when it is trivial and q is not prime);
// - PSL(2,q) and PGL(2,q) on the projective line over GF(q), q > 3 (one group for q even),
//   and their dihedral, A4, S4 and A5 subgroups (projective_subgroups.h).
std::vector<PermutationGroup> groupsForPool(int poolSize, int mostFixed);

}  // namespace qm73::wheelgen
