#pragma once
// The group package's picker dialog "立柱選號": the number grid on which the operator sorts
// numbers into the groups 第一柱 .. 第七柱, one group at a time. It works on a draft: the
// grid's cells and the zone-2 mode are saved when the dialog opens, and every close but
// 確定 puts them back, so between openings the grid always shows the committed groups.
//
// Events (only while the dialog is open, but for the grid's resize):
//   the grid's (number_grid.h)
//   {"op": "selectGroup", "value": g}                 the group clicks fill, 0..6
//   {"op": "selectModalZone2Mode", "value": mode}     "638" only; see zone2_modes.h
//   {"op": "selectRemaining"}                         " 全選剩餘 "
//   {"op": "clearGroup"}                              " 清除此柱 "
//
// View: {open, title, closeLabel, groups: {value, options}, grid,
//        zone2Mode: segment or null, selectRemainingLabel, clearGroupLabel, cancelLabel,
//        okLabel}

#include <cstddef>
#include <expected>
#include <optional>
#include <vector>

#include "bridge/json.h"
#include "bridge/reply.h"
#include "model/groups_package.h"
#include "screens/packages/number_grid.h"

namespace qm73 {

class GroupPicker {
 public:
  static constexpr int kGroupCount = 7;

  // What 確定 commits.
  struct Commit {
    std::vector<std::vector<int>> groups;  // kGroupCount lists, each ascending
    std::vector<int> zone2;                // the selected zone-2 numbers ("638"), ascending
    Zone2Mode zone2Mode;
  };

  GroupPicker(const LottoType& lottoType, int windowWidth);
  // The grid's selection rule refers to this picker.
  GroupPicker(const GroupPicker&) = delete;
  GroupPicker& operator=(const GroupPicker&) = delete;

  int currentGroupIndex() const noexcept { return currentGroupIndex_; }
  Zone2Mode modalZone2Mode() const noexcept { return modalZone2Mode_; }
  const NumberGridComponent& numberGrid() const noexcept { return numberGrid_; }

  // Opens on group (0..6), editing a copy of the screen's zone-2 mode; saves the cells.
  void open(int group, Zone2Mode zone2Mode);
  // Closes the dialog. Confirmed: the pick becomes the saved state and is returned.
  // Otherwise the saved cells come back and nothing is returned. A close while the dialog
  // is not open (the view's own notice after 確定) changes nothing.
  std::optional<Commit> dismiss(bool confirmed);
  // Every ball unselected, the first group current; the dialog stays as it is.
  void clearAll();

  // The grid's rule: a selected ball becomes unselected, whichever group it is in; a
  // zone-2 ball toggles; an unselected ball joins the current group.
  NumberCellState changeSelection(const NumberCellState& current, std::size_t index, bool zone2) const;
  // Every unselected ball joins the current group; other groups keep theirs.
  void selectRemainingForCurrentGroup();
  // Every ball of the current group becomes unselected.
  void clearCurrentGroup();

  Json view() const;
  // Carries out a picker event; no value when the op is not the picker's. Refused with
  // bad-arguments for a bad value, or while the dialog is closed.
  std::optional<std::expected<void, BridgeError>> handle(const Json& event);

 private:
  std::expected<void, BridgeError> handleOpen(const std::string& op, const Json& event);
  void setModalZone2Mode(Zone2Mode mode);

  bool hasZone2_;
  NumberGridComponent numberGrid_;
  bool modalIsOpen_ = false;
  int currentGroupIndex_ = 0;
  Zone2Mode modalZone2Mode_ = Zone2Mode::random;
  // The state the dialog opened on, which every close but 確定 restores.
  Zone2Mode oldZone2Mode_ = Zone2Mode::random;
  std::vector<NumberCellState> oldGridNumbers_;
  std::vector<NumberCellState> oldGridNumbersZone2_;
};

// "第一柱" .. "第七柱" for group 0..6.
std::string groupLabel(int group);

}  // namespace qm73
