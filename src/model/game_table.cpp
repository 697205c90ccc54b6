/*
 * Looks up games by exact code; the returned pointer refers to the constant table, so it stays
 * valid.
 */
#include "model/game_table.h"

namespace qm73 {

const GameSpec* findGame(std::string_view lottoType) noexcept {
  for (const auto& entry : LOTTO_CONSTANTS) {
    if (entry.lottoType == lottoType) return &entry.spec;
  }
  return nullptr;
}

bool hasPlayType(const GameSpec& game) noexcept { return game.selectCount < 0; }

}  // namespace qm73
