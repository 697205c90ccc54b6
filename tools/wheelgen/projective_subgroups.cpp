#include "projective_subgroups.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace qm73::wheelgen {
namespace {

DomainMap identityOn(int size) {
  DomainMap map(static_cast<std::size_t>(size));
  std::iota(map.begin(), map.end(), 0);
  return map;
}

// `first`, then `then`.
DomainMap compose(const DomainMap& first, const DomainMap& then) {
  DomainMap product(first.size());
  for (std::size_t x = 0; x < first.size(); ++x) product[x] = then[static_cast<std::size_t>(first[x])];
  return product;
}

std::vector<DomainMap> elementsOf(const DomainGroup& group) {
  const DomainMap identity = identityOn(group.domainSize);
  std::set<DomainMap> seen{identity};
  std::vector<DomainMap> elements{identity};
  for (std::size_t next = 0; next < elements.size(); ++next) {
    for (const DomainMap& generator : group.generators) {
      DomainMap product = compose(elements[next], generator);
      if (seen.insert(product).second) elements.push_back(std::move(product));
    }
  }
  return elements;
}

int orderOf(const DomainMap& element) {
  const DomainMap identity = identityOn(static_cast<int>(element.size()));
  DomainMap power = element;
  int order = 1;
  for (; power != identity; ++order) power = compose(power, element);
  return order;
}

// The orbits' lengths under <a, b>, ascending, e.g. "2+15".
std::string orbitLengths(const DomainMap& a, const DomainMap& b) {
  std::vector<int> orbitOf(a.size(), -1);
  std::vector<int> lengths;
  for (std::size_t start = 0; start < a.size(); ++start) {
    if (orbitOf[start] >= 0) continue;
    const int orbit = static_cast<int>(lengths.size());
    std::vector<std::size_t> pending{start};
    orbitOf[start] = orbit;
    lengths.push_back(0);
    while (!pending.empty()) {
      const std::size_t x = pending.back();
      pending.pop_back();
      ++lengths.back();
      for (const DomainMap* generator : {&a, &b}) {
        const auto image = static_cast<std::size_t>((*generator)[x]);
        if (orbitOf[image] < 0) orbitOf[image] = orbit, pending.push_back(image);
      }
    }
  }
  std::sort(lengths.begin(), lengths.end());
  std::string text;
  for (const int length : lengths) text += (text.empty() ? "" : "+") + std::to_string(length);
  return text;
}

struct Kind {
  std::string name;  // empty: no group these orders name
  std::size_t order = 0;
};

// The group an involution a and an element b generate, known from their orders alone: the
// finite triangle groups, none of which has a proper quotient with these orders.
Kind kindOf(int orderOfB, int orderOfProduct) {
  const auto n = static_cast<std::size_t>(orderOfProduct);
  if (orderOfB == 2) return {"dihedral group of order " + std::to_string(2 * n), 2 * n};
  if (orderOfB != 3 || n < 3 || n > 5) return {};
  const Kind polyhedral[] = {{"A4", 12}, {"S4", 24}, {"A5", 60}};
  return polyhedral[n - 3];
}

struct Found {
  std::vector<DomainGroup> groups;
  std::set<std::string> kindsAndOrbits;  // one group for each
};

// Every pair of an involution and an element of order 2 or 3 of `whole` (its `elements`),
// adding the group they generate when it is a proper subgroup of a kind not yet found.
void addSubgroupsOf(const DomainGroup& whole, const std::vector<DomainMap>& elements,
                    const std::set<std::size_t>& wholeOrders, Found& found) {
  std::map<int, std::vector<DomainMap>> byOrder;
  for (const DomainMap& element : elements) byOrder[orderOf(element)].push_back(element);
  for (const DomainMap& a : byOrder[2]) {
    for (const int orderOfB : {2, 3}) {
      for (const DomainMap& b : byOrder[orderOfB]) {
        if (a == b) continue;
        const Kind kind = kindOf(orderOfB, orderOf(compose(a, b)));
        if (kind.name.empty() || wholeOrders.contains(kind.order)) continue;
        const std::string orbits = orbitLengths(a, b);
        if (!found.kindsAndOrbits.insert(kind.name + " " + orbits).second) continue;
        found.groups.push_back({kind.name + " in " + whole.name + ", orbits " + orbits, whole.domainSize, {a, b}});
      }
    }
  }
}

}  // namespace

std::vector<DomainGroup> projectiveSubgroups(const std::vector<DomainGroup>& wholeGroups) {
  std::vector<std::vector<DomainMap>> elements;
  std::set<std::size_t> wholeOrders;  // a subgroup of PGL(2,q) of the order of PSL(2,q) is PSL(2,q)
  for (const DomainGroup& whole : wholeGroups) {
    elements.push_back(elementsOf(whole));
    wholeOrders.insert(elements.back().size());
  }
  Found found;
  for (std::size_t i = 0; i < wholeGroups.size(); ++i) addSubgroupsOf(wholeGroups[i], elements[i], wholeOrders, found);
  return found.groups;
}

}  // namespace qm73::wheelgen
