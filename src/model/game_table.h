#pragma once
// The five number games this counter sells, and the constants every rule is built on.

#include <array>
#include <string>
#include <string_view>

namespace qm73 {

// The game key: one of "649", "638", "539", "6492", "5392". It is the home screen's
// selector value, every package screen's route parameter and the code sent for issuance.
using LottoType = std::string;

struct GameSpec {
  std::string_view name;     // display name, appended to screen and print titles
  int numbersCount;          // main numbers run 1..numbersCount
  int selectCount;           // numbers in one simple bet; -1 where the play type decides
  int systemMaxSelectCount;  // most numbers one system entry may hold
  int costPerDraw;           // price of one simple bet for one drawing, in NT dollars
};

struct GameEntry {
  std::string_view lottoType;
  GameSpec spec;
};

// Listed in the home screen's selector order.
inline constexpr std::array<GameEntry, 5> LOTTO_CONSTANTS{{
    {"649", {"大樂透", 49, 6, 16, 50}},
    {"638", {"威力彩", 38, 6, 16, 100}},
    {"539", {"今彩539", 39, 5, 16, 50}},
    {"6492", {"49樂合彩", 49, -1, 10, 25}},
    {"5392", {"39樂合彩", 39, -1, 10, 25}},
}};

// The second zone of "638" holds the numbers 1..ZONE2_COUNT.
inline constexpr int ZONE2_COUNT = 8;

// The game's row, or nullptr when the text is no game code.
const GameSpec* findGame(std::string_view lottoType) noexcept;

// True for the two games whose bet size is a per-ticket play type (二合, 三合, 四合).
bool hasPlayType(const GameSpec& game) noexcept;

}  // namespace qm73
