#pragma once
// PackageGroupsPage (立柱包牌): the operator sorts numbers into up to seven groups (柱) in
// the picker dialog, and every line takes one number from each of k groups
// (groups_package.h). The main screen shows the committed groups, the 主支 marks of the
// first three and, for "638", how lines get their second-zone number.
//
// Inputs: {"lottoType": "649", "windowWidth": w (optional)}.
// Events: the picker's (group_picker.h), a number typed into the open picker
//   (typed_number.h), the choices' (package_choices.h), and
//   {"op": "openPicker", "group": g}                 a group's row (g 0..6); without
//                                                    group, the current one (第二區 row)
//   {"op": "closePicker", "confirm": b}              " 確定 " (true); " 取消 ", "關閉" or
//                                                    any other close (false)
//   {"op": "setRequired", "group": g, "value": b}    "是否為主支" of group g (0..2)
//   {"op": "selectZone2Mode", "value": mode}         "638": the 第二區 row's segment
//   {"op": "clear"}                                  " 重選 "
//   {"op": "package"}                                the package button, only while
//                                                    canPackage(); "confirmed": true
//                                                    once a large order was confirmed
// View: {title, backHref, choices, rows: [{label, numbers, required: {label, checked} or
//        null}], zone2Row: {label, modeName, numbers, mode: segment} or null,
//        notice (text or null), orderLine (order_line.h), clearLabel, packageLabel,
//        packageEnabled, picker}

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/groups_package.h"
#include "screens/core/screen.h"
#include "screens/packages/groups/group_picker.h"
#include "screens/packages/order_line.h"
#include "screens/packages/package_choices.h"
#include "screens/result/order_hand_over.h"

namespace qm73 {

class PackageGroupsPage final : public Screen {
 public:
  static constexpr int kRequirableGroupCount = 3;
  // The most lines one package may make; exactly this many is allowed.
  static constexpr std::uint64_t kMostDraws = 2000;

  // Refused with bad-arguments when lottoType names no game or windowWidth is no width.
  static std::expected<std::unique_ptr<Screen>, BridgeError> open(const Json& args,
                                                                  std::shared_ptr<OrderHandOver> orders);

  PackageGroupsPage(const LottoType& lottoType, int windowWidth, std::shared_ptr<OrderHandOver> orders);

  Json view() const override;
  EventResult handle(const Json& event) override;

  bool hasSubtype() const noexcept { return choices_.hasSubtype(); }
  // k: the play type for the 樂合彩 games, else the game's pick.
  int getSelectCount() const;
  // Opens the picker on group (0..6).
  void itemClick(int group);
  // Closes the picker; confirmed, the picked groups, zone-2 numbers and mode are committed.
  void modalDismiss(bool confirmed);
  // 重選: no groups, marks or zone-2 numbers, the zone-2 mode 隨機, the first group current.
  void clearAll();
  std::uint64_t getDrawCount() const;
  // Why 包牌 is off: more lines than kMostDraws, more 主支 groups than a line holds, fewer
  // groups with numbers than a line takes, or on "638" no second-zone number where the mode
  // needs one.
  std::optional<std::string> whyPackageOff() const;
  bool canPackage() const { return !whyPackageOff(); }
  // The order 包牌 would make now, or why it is off.
  OrderPreview orderPreview() const;
  // The openResult effect for the lines, only while canPackage(); nothing while this
  // screen's last order is open.
  EventResult packageGroups(bool confirmed = false);

  const std::array<std::vector<int>, GroupPicker::kGroupCount>& selectedNumbers() const noexcept {
    return selectedNumbers_;
  }
  const std::vector<int>& selectedNumbersZone2() const noexcept { return selectedNumbersZone2_; }
  const std::array<bool, kRequirableGroupCount>& isRequiredArr() const noexcept { return isRequiredArr_; }
  Zone2Mode zone2Mode() const noexcept { return zone2Mode_; }
  const GroupPicker& picker() const noexcept { return picker_; }
  const PackageChoices& choices() const noexcept { return choices_; }

 private:
  PickedNumbers pickedNumbers() const;
  GroupsPackagePick packagePick() const;
  Json rowsView() const;
  Json zone2RowView() const;
  std::string packageLabel() const;
  EventResult handleScreenEvent(const std::string& op, const Json& event);
  std::expected<void, BridgeError> openPicker(const Json& event);
  std::expected<void, BridgeError> setRequired(const Json& event);

  LottoType lottoType_;
  const GameSpec& game_;
  bool hasZone2_;
  PackageChoices choices_;
  std::array<std::vector<int>, GroupPicker::kGroupCount> selectedNumbers_;
  std::vector<int> selectedNumbersZone2_;
  std::array<bool, kRequirableGroupCount> isRequiredArr_{};
  Zone2Mode zone2Mode_ = Zone2Mode::random;
  GroupPicker picker_;
  OrderSender orders_;  // one order at a time
};

}  // namespace qm73
