#pragma once
// NumberGridComponent: the ball board of every package screen. It holds one state per
// ball and answers queries about them, but decides nothing: the owning screen hands in
// its selection rule, which gives the clicked ball's new state (and may change other
// balls first). The owning screen may read, replace or fill numbers and numbersZone2 at
// will; view() always draws what they hold.
//
// Grid events, which the owning screen passes on:
//   {"op": "clickNumber", "index": i, "zone2": false}   a ball (zone2 true: second zone)
//   {"op": "resize", "width": w}                         the window's width in pixels
//
// View: {numberPerRow, ballSize, rows: [[cell or null] x numberPerRow],
//        zone2Heading (text or null), zone2Rows ([[cell or null]] or null)}
// with cell = {index, label, look}; look is "white", "select" or "col1".."col8".

#include <cstddef>
#include <expected>
#include <functional>
#include <optional>
#include <vector>

#include "bridge/json.h"
#include "bridge/reply.h"
#include "model/game_table.h"

namespace qm73 {

struct NumberCellState {
  bool selected = false;
  std::optional<int> group;  // 0..7; screens that use groups also set selected

  friend bool operator==(const NumberCellState&, const NumberCellState&) = default;
};

class NumberGridComponent {
 public:
  // (the clicked ball's current state, its index from 0, whether it is a second-zone ball)
  // -> its new state.
  using ChangeSelectionFn = std::function<NumberCellState(const NumberCellState&, std::size_t, bool)>;

  // The rule of a grid given none: a click toggles the ball, without group.
  static NumberCellState toggleSelection(const NumberCellState& current, std::size_t index, bool zone2);

  // The window width the grid lays itself out for until the view reports one: the main
  // window's fixed width.
  static constexpr int kDefaultWindowWidth = 1152;
  // A window width as the view reports it: a whole number of pixels, 1..100000; no value
  // for anything else.
  static std::optional<int> readWindowWidth(const Json& width);

  explicit NumberGridComponent(const LottoType& lottoType, ChangeSelectionFn changeSelectionFn = toggleSelection,
                               int windowWidth = kDefaultWindowWidth);

  // Entry i is number i + 1.
  std::vector<NumberCellState> numbers;
  // "638": the eight second-zone numbers; empty for every other game.
  std::vector<NumberCellState> numbersZone2;
  // "638": whether the second-zone balls are drawn.
  bool showZone2 = true;

  // 7 below 768 pixels of window width, 10 at or above.
  int numberPerRow() const noexcept { return numberPerRow_; }
  int getRowCount() const noexcept;
  void onResize(int windowWidth);

  // A click on ball index; one past the last ball (an empty cell) does nothing.
  void handleClick(std::size_t index);
  void handleClickZone2(std::size_t index);

  std::vector<int> getSelectedNumbers() const;
  std::size_t getSelectedNumbersCount() const;
  // The numbers whose group is g, selected or not.
  std::vector<int> getGroupSelectedNumbers(int group) const;
  std::size_t getGroupSelectedNumbersCount(int group) const;
  // numberPerRow lists: list g holds the selected numbers of group g.
  std::vector<std::vector<int>> getSelectedNumbersGrouped() const;
  // The selected second-zone numbers; no value outside "638".
  std::optional<std::vector<int>> getSelectedNumbersZone2() const;
  std::size_t getSelectedNumbersZone2Count() const;
  void clearAll();

  Json view() const;
  // Carries out a grid event; no value when the op is not the grid's. Refused with
  // bad-arguments for a malformed event or a ball that does not exist.
  std::optional<std::expected<void, BridgeError>> handle(const Json& event);

 private:
  Json cellsView(const std::vector<NumberCellState>& cells, bool zone2) const;

  ChangeSelectionFn changeSelectionFn_;
  bool hasZone2_;
  int windowWidth_;
  int numberPerRow_;
};

}  // namespace qm73
