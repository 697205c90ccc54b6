/*
 * Keeps the state of each ball, passes clicks through the owner's rule and lays the board out in
 * rows. handle validates an event and hands it to onResize, handleClick or handleClickZone2, and
 * the click methods store what changeSelectionFn_ returns. Lists and counts are worked out from
 * the cells on every call, so no tally can fall out of step when the owner edits numbers directly.
 * Number n sits at index n - 1 in its zone.
 */
#include "screens/packages/number_grid.h"

#include <algorithm>
#include <string>

#include "model/formatting.h"

namespace qm73 {
namespace {

constexpr int kWideWindow = 768;  // pixels; from here on ten balls a row
constexpr int kLargestBall = 60;  // pixels
constexpr int kBallPercentOfWidth = 12;
// Keeps the width within int, along with its product with kBallPercentOfWidth, which reaches
// 1,200,000 at most.
constexpr long long kWidestWindow = 100'000;

int perRowFor(int windowWidth) { return windowWidth < kWideWindow ? 7 : 10; }

BridgeError badGridEvent(std::string message) { return {error_code::kBadArguments, std::move(message)}; }

// A group takes precedence over the plain selected look; group 0 becomes "col1".
std::string lookOf(const NumberCellState& cell) {
  if (cell.group) return "col" + std::to_string(*cell.group + 1);
  return cell.selected ? "select" : "white";
}

}  // namespace

// The type is tested first because get throws on a string or null. The range is compared as long
// long, so a number too large for int is refused before it is narrowed.
std::optional<int> NumberGridComponent::readWindowWidth(const Json& width) {
  if (!width.is_number_integer() || width.get<long long>() < 1 || width.get<long long>() > kWidestWindow) {
    return std::nullopt;
  }
  return width.get<int>();
}

NumberCellState NumberGridComponent::toggleSelection(const NumberCellState& current, std::size_t, bool) {
  return {.selected = !current.selected, .group = std::nullopt};
}

// lottoType must be a game findGame knows, as the result is dereferenced. The "638" test is
// repeated because numbersZone2 is declared, and so initialised, before hasZone2_.
NumberGridComponent::NumberGridComponent(const LottoType& lottoType, ChangeSelectionFn changeSelectionFn,
                                         int windowWidth)
    : numbers(static_cast<std::size_t>(findGame(lottoType)->numbersCount)),
      numbersZone2(lottoType == "638" ? ZONE2_COUNT : 0),
      changeSelectionFn_(std::move(changeSelectionFn)),
      hasZone2_(lottoType == "638"),
      windowWidth_(windowWidth),
      numberPerRow_(perRowFor(windowWidth)) {}

int NumberGridComponent::getRowCount() const noexcept {
  const auto count = static_cast<int>(numbers.size());
  // Rounds up, so a partly filled row counts: 39 balls at 10 a row give (39 + 9) / 10 = 4.
  return (count + numberPerRow_ - 1) / numberPerRow_;
}

void NumberGridComponent::onResize(int windowWidth) {
  windowWidth_ = windowWidth;
  numberPerRow_ = perRowFor(windowWidth);
}

void NumberGridComponent::handleClick(std::size_t index) {
  if (index >= numbers.size()) return;
  // The rule may change other balls, this one included; what it returns stands last.
  NumberCellState next = changeSelectionFn_(numbers[index], index, false);
  numbers.at(index) = next;
}

void NumberGridComponent::handleClickZone2(std::size_t index) {
  if (index >= numbersZone2.size()) return;
  NumberCellState next = changeSelectionFn_(numbersZone2[index], index, true);
  numbersZone2.at(index) = next;
}

namespace {

// Cells are walked in index order, so the numbers come out ascending; no match gives an empty
// list.
template <typename Keep>
std::vector<int> numbersWhere(const std::vector<NumberCellState>& cells, Keep keep) {
  std::vector<int> found;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (keep(cells[i])) found.push_back(static_cast<int>(i) + 1);
  }
  return found;
}

bool isSelected(const NumberCellState& cell) { return cell.selected; }

}  // namespace

std::vector<int> NumberGridComponent::getSelectedNumbers() const { return numbersWhere(numbers, isSelected); }

std::size_t NumberGridComponent::getSelectedNumbersCount() const { return getSelectedNumbers().size(); }

std::vector<int> NumberGridComponent::getGroupSelectedNumbers(int group) const {
  // An empty optional equals no int, so balls without a group never match.
  return numbersWhere(numbers, [group](const NumberCellState& cell) { return cell.group == group; });
}

std::size_t NumberGridComponent::getGroupSelectedNumbersCount(int group) const {
  return getGroupSelectedNumbers(group).size();
}

std::vector<std::vector<int>> NumberGridComponent::getSelectedNumbersGrouped() const {
  std::vector<std::vector<int>> grouped(static_cast<std::size_t>(numberPerRow_));
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const auto& cell = numbers[i];
    // The bounds protect the index into grouped, which has numberPerRow_ lists; a group outside
    // them is left out.
    if (cell.selected && cell.group && *cell.group >= 0 && *cell.group < numberPerRow_) {
      grouped[static_cast<std::size_t>(*cell.group)].push_back(static_cast<int>(i) + 1);
    }
  }
  return grouped;
}

// No value means the game has no second zone, while an empty list means it has one with nothing
// picked.
std::optional<std::vector<int>> NumberGridComponent::getSelectedNumbersZone2() const {
  if (!hasZone2_) return std::nullopt;
  return numbersWhere(numbersZone2, isSelected);
}

std::size_t NumberGridComponent::getSelectedNumbersZone2Count() const {
  const auto zone2 = getSelectedNumbersZone2();
  return zone2 ? zone2->size() : 0;
}

// Both vectors keep their size, and the owner's rule is not consulted.
void NumberGridComponent::clearAll() {
  std::ranges::fill(numbers, NumberCellState{});
  std::ranges::fill(numbersZone2, NumberCellState{});
}

Json NumberGridComponent::cellsView(const std::vector<NumberCellState>& cells, bool zone2) const {
  Json rows = Json::array();
  const auto perRow = static_cast<std::size_t>(numberPerRow_);
  for (std::size_t start = 0; start < cells.size(); start += perRow) {
    Json row = Json::array();
    for (std::size_t index = start; index < start + perRow; ++index) {
      // Fills the last row up with nulls so that all rows are equally long: 39 balls at 7 a row
      // end in a row of 4 balls and 3 nulls.
      if (index >= cells.size()) {
        row.push_back(nullptr);
        continue;
      }
      row.push_back({{"index", index},
                     {"label", padZero(static_cast<long long>(index) + 1, 2)},
                     {"look", lookOf(cells[index])},
                     {"zone2", zone2}});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

Json NumberGridComponent::view() const {
  // A width of 400 gives 400 * 12 / 100 = 48 pixels; from 500 on the cap of 60 holds.
  const int ballSize = std::min(kLargestBall, windowWidth_ * kBallPercentOfWidth / 100);
  return {{"numberPerRow", numberPerRow_},
          {"ballSize", ballSize},
          {"rows", cellsView(numbers, false)},
          {"zone2Heading", hasZone2_ ? Json("第二區") : Json(nullptr)},
          {"zone2Rows", hasZone2_ && showZone2 ? cellsView(numbersZone2, true) : Json(nullptr)}};
}

// No value leaves the event to the owner, and an error refuses it. Success means the event was
// carried out, even if the rule left the ball as it was.
std::optional<std::expected<void, BridgeError>> NumberGridComponent::handle(const Json& event) {
  const auto op = event.at("op").get<std::string>();
  if (op == "resize") {
    // A missing width becomes null, which readWindowWidth refuses like any other bad value.
    const auto width = readWindowWidth(event.value("width", Json()));
    if (!width) return std::unexpected(badGridEvent("width must be a window width in pixels"));
    onResize(*width);
    return std::expected<void, BridgeError>();
  }
  if (op != "clickNumber") return std::nullopt;
  const auto index = event.find("index");
  const auto zone2 = event.find("zone2");
  if (index == event.end() || !index->is_number_integer() || zone2 == event.end() || !zone2->is_boolean()) {
    return std::unexpected(badGridEvent("a click names the ball's index and whether it is in zone 2"));
  }
  const bool inZone2 = zone2->get<bool>();
  const auto ball = index->get<long long>();
  const auto& cells = inZone2 ? numbersZone2 : numbers;
  // A second-zone ball is refused while showZone2 is off, although its cell exists, because the
  // operator cannot see it.
  if (ball < 0 || static_cast<std::size_t>(ball) >= cells.size() || (inZone2 && !showZone2)) {
    return std::unexpected(badGridEvent("no ball " + std::to_string(ball) + " is shown"));
  }
  if (inZone2) {
    handleClickZone2(static_cast<std::size_t>(ball));
  } else {
    handleClick(static_cast<std::size_t>(ball));
  }
  return std::expected<void, BridgeError>();
}

}  // namespace qm73
