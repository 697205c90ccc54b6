/*
 * Keeps the draft in which numbers are sorted into groups, with the grid's cells as the only
 * record of which ball belongs to which group. Opening saves the cells and the zone-2 mode;
 * dismissing either turns the cells into lists for the caller or puts the saved state back. Events
 * pass through handle, which sorts out foreign ops and closed-dialog refusals before handleOpen
 * changes anything.
 */
#include "screens/packages/groups/group_picker.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/formatting.h"
#include "screens/packages/groups/zone2_modes.h"
#include "screens/packages/package_choices.h"

namespace qm73 {
namespace {

// The events of the open dialog.
constexpr std::array<std::string_view, 5> kPickerOps{"clickNumber", "selectGroup", "selectModalZone2Mode",
                                                     "selectRemaining", "clearGroup"};

BridgeError badPickerEvent(std::string message) { return {error_code::kBadArguments, std::move(message)}; }

}  // namespace

std::string groupLabel(int group) { return "第" + chineseNumber(group + 1) + "柱"; }

GroupPicker::GroupPicker(const LottoType& lottoType, int windowWidth)
    : hasZone2_(lottoType == "638"),
      numberGrid_(
          lottoType,
          [this](const NumberCellState& current, std::size_t index, bool zone2) {
            return changeSelection(current, index, zone2);
          },
          windowWidth) {
  // The grid's zone-2 display has to match the starting mode, so it goes through the setter rather
  // than relying on the field's default.
  setModalZone2Mode(Zone2Mode::random);
}

void GroupPicker::open(int group, Zone2Mode zone2Mode) {
  currentGroupIndex_ = group;
  modalIsOpen_ = true;
  setModalZone2Mode(zone2Mode);
  oldZone2Mode_ = zone2Mode;
  oldGridNumbers_ = numberGrid_.numbers;
  oldGridNumbersZone2_ = numberGrid_.numbersZone2;
}

std::optional<GroupPicker::Commit> GroupPicker::dismiss(bool confirmed) {
  // A second close has to stop here: on the unconfirmed path it would otherwise write the saved
  // cells over the grid again.
  if (!modalIsOpen_) return std::nullopt;
  modalIsOpen_ = false;
  if (!confirmed) {
    setModalZone2Mode(oldZone2Mode_);
    numberGrid_.numbers = oldGridNumbers_;
    numberGrid_.numbersZone2 = oldGridNumbersZone2_;
    return std::nullopt;
  }
  oldGridNumbers_ = numberGrid_.numbers;
  oldGridNumbersZone2_ = numberGrid_.numbersZone2;
  auto grouped = numberGrid_.getSelectedNumbersGrouped();
  // The caller moves these lists into an array of kGroupCount, so there must be exactly that many;
  // trailing groups without numbers become empty lists.
  grouped.resize(kGroupCount);
  return Commit{.groups = std::move(grouped),
                .zone2 = numberGrid_.getSelectedNumbersZone2().value_or(std::vector<int>{}),
                .zone2Mode = modalZone2Mode_};
}

void GroupPicker::clearAll() {
  numberGrid_.clearAll();
  currentGroupIndex_ = 0;
}

// Only computes the cell's next state; the grid asks for it through the callback given in the
// constructor. With group 2 current, an unselected ball becomes group 2, while a selected ball of
// group 0 becomes unselected and does not move to group 2.
NumberCellState GroupPicker::changeSelection(const NumberCellState& current, std::size_t, bool zone2) const {
  if (zone2) return {.selected = !current.selected, .group = std::nullopt};
  if (current.selected) return {};
  return {.selected = true, .group = currentGroupIndex_};
}

void GroupPicker::selectRemainingForCurrentGroup() {
  for (auto& cell : numberGrid_.numbers) {
    if (!cell.selected) cell = {.selected = true, .group = currentGroupIndex_};
  }
}

void GroupPicker::clearCurrentGroup() {
  for (auto& cell : numberGrid_.numbers) {
    // An unselected cell has no group, and an empty optional never equals an index, so it is
    // passed over even when group 0 is current.
    if (cell.group == currentGroupIndex_) cell = {};
  }
}

void GroupPicker::setModalZone2Mode(Zone2Mode mode) {
  modalZone2Mode_ = mode;
  // Zone 2 is hidden only for random, where no second-zone number is picked by hand. Mode and
  // visibility change together here, so other methods should not set modalZone2Mode_ directly.
  numberGrid_.showZone2 = mode != Zone2Mode::random;
}

Json GroupPicker::view() const {
  Json groups = Json::array();
  for (int group = 0; group < kGroupCount; ++group) groups.push_back({{"value", group}, {"label", groupLabel(group)}});
  return {{"open", modalIsOpen_},
          {"title", "立柱選號"},
          {"closeLabel", "關閉"},
          {"groups", {{"value", currentGroupIndex_}, {"options", std::move(groups)}}},
          {"grid", numberGrid_.view()},
          {"zone2Mode", hasZone2_ ? zone2ModeSegment(modalZone2Mode_) : Json(nullptr)},
          {"selectRemainingLabel", " 全選剩餘 "},
          {"clearGroupLabel", " 清除此柱 "},
          {"cancelLabel", " 取消 "},
          {"okLabel", " 確定 "}};
}

std::optional<std::expected<void, BridgeError>> GroupPicker::handle(const Json& event) {
  const auto op = event.at("op").get<std::string>();
  // Answered before the open check, because the window can change its width while the dialog is
  // closed.
  if (op == "resize") return numberGrid_.handle(event);
  // No value tells the page to offer the event to its other handlers, unlike an error, which ends
  // the search.
  if (std::ranges::find(kPickerOps, op) == kPickerOps.end()) return std::nullopt;
  if (!modalIsOpen_) return std::unexpected(badPickerEvent("立柱選號 is not open"));
  return handleOpen(op, event);
}

std::expected<void, BridgeError> GroupPicker::handleOpen(const std::string& op, const Json& event) {
  if (op == "clickNumber") return *numberGrid_.handle(event);
  if (op == "selectRemaining") {
    selectRemainingForCurrentGroup();
  } else if (op == "clearGroup") {
    clearCurrentGroup();
  } else if (op == "selectGroup") {
    const auto group = choiceValue(event, 0, kGroupCount - 1);
    if (!group) return std::unexpected(group.error());
    currentGroupIndex_ = *group;
  } else {
    // Only selectModalZone2Mode is left at this point, because handle lets through just the ops in
    // kPickerOps. An op added to that list needs its own branch above.
    if (!hasZone2_) return std::unexpected(badPickerEvent("the game has no second zone"));
    const auto mode = readZone2Mode(event);
    if (!mode) return std::unexpected(mode.error());
    setModalZone2Mode(*mode);
  }
  return {};
}

}  // namespace qm73
