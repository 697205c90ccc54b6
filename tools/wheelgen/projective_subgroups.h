#pragma once
// Proper subgroups of PSL(2,q) and PGL(2,q) on the projective line, for orbit search to
// try besides the whole groups: dihedral groups, A4, S4 and A5. Their orbits are fewer and
// larger than those of a cyclic or affine group of the same order, and smaller than the
// whole group's, which gave covers closer to the counts. (The Borel subgroups and the tori
// need nothing here: they are the affine and cyclic groups with fixed points.)

#include <vector>

#include "domain_group.h"

namespace qm73::wheelgen {

// The subgroups of each of `wholeGroups` (projective groups on the same line, PSL before
// PGL), one for each kind and order of group and each way it splits the line into orbits:
// subgroups with the same orbit lengths are alike to the search, conjugate ones among them.
std::vector<DomainGroup> projectiveSubgroups(const std::vector<DomainGroup>& wholeGroups);

}  // namespace qm73::wheelgen
