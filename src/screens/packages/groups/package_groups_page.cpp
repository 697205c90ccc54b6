/*
 * Runs the group package screen, from picked numbers to the order for the result screen. The
 * picker edits a draft, and modalDismiss copies a confirmed draft into the committed fields, which
 * together with the 主支 marks and the choices are the source of every count, label and order.
 * packagePick gathers that state afresh on each call, so nothing derived from it is stored or
 * needs updating. whyPackageOff is the single gate: the button's state, the order preview and
 * packageGroups all depend on it.
 */
#include "screens/packages/groups/package_groups_page.h"

#include <algorithm>

#include "bridge/arguments.h"
#include "model/formatting.h"
#include "screens/core/package_tiles.h"
#include "screens/packages/groups/zone2_modes.h"
#include "screens/packages/package_screen_inputs.h"
#include "screens/packages/typed_number.h"

namespace qm73 {
namespace {

BridgeError badGroupsEvent(std::string message) { return {error_code::kBadArguments, std::move(message)}; }

std::string formatNumbers(const std::vector<int>& numbers) { return formatDraw({numbers, std::nullopt, std::nullopt}); }

// A whole number "group" of the event within 0..below-1.
std::expected<int, BridgeError> groupOf(const Json& event, int below) {
  const auto group = event.find("group");
  // The range is tested as long long before the value is narrowed to int. A value such as
  // 4294967297 would otherwise shrink to 1 and pass as a valid group.
  if (group == event.end() || !group->is_number_integer() || group->get<long long>() < 0 ||
      group->get<long long>() >= below) {
    return std::unexpected(badGroupsEvent("group must be from 0 to " + std::to_string(below - 1)));
  }
  return group->get<int>();
}

}  // namespace

std::expected<std::unique_ptr<Screen>, BridgeError> PackageGroupsPage::open(const Json& args,
                                                                            std::shared_ptr<OrderHandOver> orders) {
  const auto inputs = readPackageScreenInputs(args);
  if (!inputs) return std::unexpected(inputs.error());
  return std::make_unique<PackageGroupsPage>(inputs->lottoType, inputs->windowWidth, std::move(orders));
}

// lottoType must name a known game, because the result of findGame is dereferenced; open reaches
// this point only with inputs that readPackageScreenInputs accepted. game_ must stay declared
// before choices_, which is built from it.
PackageGroupsPage::PackageGroupsPage(const LottoType& lottoType, int windowWidth, std::shared_ptr<OrderHandOver> orders)
    : lottoType_(lottoType),
      game_(*findGame(lottoType)),
      hasZone2_(lottoType == "638"),
      choices_(game_),
      picker_(lottoType, windowWidth),
      orders_(std::move(orders)) {}

// The number of groups each line draws from. The draw count, the limit messages and the generated
// lines all take it from here, so changing the subtype affects them together.
int PackageGroupsPage::getSelectCount() const { return hasSubtype() ? choices_.subtype() : game_.selectCount; }

// The picker gets the committed zone-2 mode, so a mode chosen on the main screen is the one its
// dialog starts with.
void PackageGroupsPage::itemClick(int group) { picker_.open(group, zone2Mode_); }

void PackageGroupsPage::modalDismiss(bool confirmed) {
  auto commit = picker_.dismiss(confirmed);
  // Empty both for a cancelled dialog and for one that was not open; in either case the committed
  // groups stay as they are.
  if (!commit) return;
  // The commit holds exactly kGroupCount lists, so each committed group is replaced, including by
  // an empty list where the operator cleared it.
  std::ranges::move(commit->groups, selectedNumbers_.begin());
  // Other games never take over a mode, so theirs stays random and the picker's second zone stays
  // hidden.
  if (hasZone2_) {
    selectedNumbersZone2_ = std::move(commit->zone2);
    zone2Mode_ = commit->zone2Mode;
  }
}

// The draft grid is cleared along with the committed state, since the next opening edits the cells
// the grid still holds. The choices are left alone.
void PackageGroupsPage::clearAll() {
  picker_.clearAll();
  std::ranges::fill(selectedNumbers_, std::vector<int>{});
  selectedNumbersZone2_.clear();
  zone2Mode_ = Zone2Mode::random;
  isRequiredArr_.fill(false);
}

GroupsPackagePick PackageGroupsPage::packagePick() const {
  GroupsPackagePick pick{.groups = std::vector<std::vector<int>>(selectedNumbers_.begin(), selectedNumbers_.end()),
                         .isRequired = std::vector<bool>(isRequiredArr_.begin(), isRequiredArr_.end()),
                         .selectCount = getSelectCount(),
                         .zone2 = std::nullopt};
  // Games without a second zone leave this empty, which is different from a zone-2 choice with no
  // numbers in it.
  if (hasZone2_) pick.zone2 = Zone2Choice{.mode = zone2Mode_, .numbers = selectedNumbersZone2_};
  return pick;
}

std::uint64_t PackageGroupsPage::getDrawCount() const { return groupsDrawCount(packagePick()); }

// The tests run in a fixed order. A positive count within the limit means the package can be made,
// so the later tests only look for the cause of a count of zero, and the last message is what
// remains once the other causes are ruled out.
std::optional<std::string> PackageGroupsPage::whyPackageOff() const {
  const auto pick = packagePick();
  const auto count = groupsDrawCount(pick);
  // Exactly 2000 lines pass and 2001 are refused.
  if (count > kMostDraws) return "立柱包牌無法超過" + std::to_string(kMostDraws) + "柱，請減少柱數";
  if (count > 0) return std::nullopt;
  const auto perLine = std::to_string(getSelectCount());
  if (hasTooManyRequiredGroups(pick)) return "主支不可超過" + perLine + "柱";
  const auto split = splitGroups(pick);
  // Marked and unmarked groups count together: with 6 numbers per line, one required and four
  // optional groups give 5, which is too few.
  if (split.required.size() + split.optional.size() < static_cast<std::size_t>(getSelectCount())) {
    return "至少需" + perLine + "柱有號碼";
  }
  return kNoZone2Picked;
}

OrderPreview PackageGroupsPage::orderPreview() const {
  if (const auto off = whyPackageOff()) return std::unexpected(*off);
  return OrderTotals{.lottoType = lottoType_,
                     .bets = getDrawCount(),
                     .multiperiod = choices_.multiperiod(),
                     .subtype = choices_.orderSubtype(),
                     .multiplier = choices_.orderMultiplier()};
}

PickedNumbers PackageGroupsPage::pickedNumbers() const {
  PickedNumbers picked;
  for (const auto& group : selectedNumbers_) picked.main += group.size();
  // Numbers picked earlier stay stored when the mode changes to random, but they are not counted,
  // because random lines do not use them.
  if (hasZone2_ && zone2Mode_ != Zone2Mode::random) picked.zone2 = selectedNumbersZone2_.size();
  return picked;
}

EventResult PackageGroupsPage::packageGroups(bool confirmed) {
  // Tested again here because the event can arrive whatever the button showed. It also guarantees
  // that orderPreview holds a value when it is dereferenced below.
  if (!canPackage()) return std::unexpected(badGroupsEvent("包牌 is disabled"));
  return orders_.send(*orderPreview(), {.confirmed = confirmed, .answer = {{"op", "package"}}},
                      tileName("packagecylinder"), [this] {
                        return Order{.lottoType = lottoType_,
                                     .multiperiod = choices_.multiperiod(),
                                     .draws = generateGroupsPackage(packagePick()),
                                     .isSystem = false,
                                     .subtype = choices_.orderSubtype(),
                                     .multiplier = choices_.orderMultiplier()};
                      });
}

std::string PackageGroupsPage::packageLabel() const {
  const auto count = getDrawCount();
  // A count of 12 reads 包牌(12柱); with no lines the count is left out.
  return count > 0 ? "包牌(" + std::to_string(count) + "柱)" : "包牌";
}

Json PackageGroupsPage::rowsView() const {
  Json rows = Json::array();
  for (int group = 0; group < GroupPicker::kGroupCount; ++group) {
    const auto index = static_cast<std::size_t>(group);
    // Rows 0 to 2 carry a checkbox and rows 3 to 6 carry null. The test also keeps the index
    // within isRequiredArr_, which has only three entries.
    const Json required = group < kRequirableGroupCount
                              ? Json{{"label", "是否為主支"}, {"checked", isRequiredArr_[index]}}
                              : Json(nullptr);
    rows.push_back(
        {{"label", groupLabel(group)}, {"numbers", formatNumbers(selectedNumbers_[index])}, {"required", required}});
  }
  return rows;
}

Json PackageGroupsPage::zone2RowView() const {
  if (!hasZone2_) return nullptr;
  return {{"label", "第二區"},
          {"modeName", zone2ModeName(zone2Mode_)},
          {"numbers", zone2Mode_ == Zone2Mode::random ? "" : formatNumbers(selectedNumbersZone2_)},
          {"mode", zone2ModeSegment(zone2Mode_)}};
}

Json PackageGroupsPage::view() const {
  // More marked groups than a line has numbers make no line at all; the operator is told
  // why the package button stays off.
  const int perLine = getSelectCount();
  const Json notice = hasTooManyRequiredGroups(packagePick())
                          ? Json("抱歉，每注只有" + std::to_string(perLine) + "個號碼，主支不可超過" +
                                 std::to_string(perLine) + "柱，請取消部分主支")
                          : Json(nullptr);
  return {{"title", "立柱包牌-" + std::string(game_.name)},
          {"backHref", "/home"},
          {"choices", choices_.view()},
          {"rows", rowsView()},
          {"zone2Row", zone2RowView()},
          {"notice", notice},
          {"orderLine", orderLine(pickedNumbers(), orderPreview())},
          {"clearLabel", " 重選 "},
          {"packageLabel", packageLabel()},
          {"packageEnabled", canPackage()},
          {"picker", picker_.view()}};
}

std::expected<void, BridgeError> PackageGroupsPage::openPicker(const Json& event) {
  // An event without a group reopens the group used last, whereas a group that is present but
  // invalid is refused.
  if (!event.contains("group")) {
    itemClick(picker_.currentGroupIndex());
    return {};
  }
  const auto group = groupOf(event, GroupPicker::kGroupCount);
  if (!group) return std::unexpected(group.error());
  itemClick(*group);
  return {};
}

std::expected<void, BridgeError> PackageGroupsPage::setRequired(const Json& event) {
  const auto group = groupOf(event, kRequirableGroupCount);
  if (!group) return std::unexpected(group.error());
  const auto value = event.find("value");
  if (value == event.end() || !value->is_boolean()) {
    return std::unexpected(badGroupsEvent("value must be true or false"));
  }
  isRequiredArr_[static_cast<std::size_t>(*group)] = value->get<bool>();
  return {};
}

EventResult PackageGroupsPage::handle(const Json& event) {
  // Typed numbers go to the picker's grid, the only grid on this screen.
  const auto click = [this](const Json& clicked) { return handle(clicked); };
  // A typed number comes back through this same method as a click, so it follows the picker's own
  // rules, including the refusal while the dialog is closed.
  if (auto typed = handleTypedNumber(picker_.numberGrid(), event, click)) return std::move(*typed);
  // The first handler that recognises the op settles it, even when its answer is a refusal. Only
  // ops that neither the picker nor the choices know reach handleScreenEvent.
  if (const auto handled = picker_.handle(event)) return withoutEffects(*handled);
  if (const auto handled = choices_.handle(event)) return withoutEffects(*handled);
  return handleScreenEvent(event.at("op").get<std::string>(), event);
}

EventResult PackageGroupsPage::handleScreenEvent(const std::string& op, const Json& event) {
  if (op == "package") return packageGroups(argumentOr(event, "confirmed", false));
  if (op == "openPicker") return withoutEffects(openPicker(event));
  if (op == "setRequired") return withoutEffects(setRequired(event));
  if (op == "closePicker") {
    const auto confirm = event.find("confirm");
    // A close that does not say whether it confirms is refused and leaves the dialog open, so the
    // draft is neither committed nor lost.
    if (confirm == event.end() || !confirm->is_boolean()) {
      return std::unexpected(badGroupsEvent("confirm must be true or false"));
    }
    modalDismiss(confirm->get<bool>());
    return Effects::array();
  }
  // For games without a second zone this falls through to the unknown-event answer.
  if (op == "selectZone2Mode" && hasZone2_) {
    const auto mode = readZone2Mode(event);
    if (!mode) return std::unexpected(mode.error());
    zone2Mode_ = *mode;
    return Effects::array();
  }
  if (op == "clear") {
    clearAll();
    return Effects::array();
  }
  return std::unexpected(unknownEvent(event));
}

}  // namespace qm73
