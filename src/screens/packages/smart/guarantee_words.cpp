/*
 * Builds the guarantee texts: the long one opens with the short name and repeats the counts in
 * digits, and a pool size of 0 leaves the size out.
 */
#include "screens/packages/smart/guarantee_words.h"

#include "model/formatting.h"

namespace qm73 {

std::string guaranteeName(Guarantee guarantee) {
  return "中" + chineseNumber(guarantee.hit1) + "保" + chineseNumber(guarantee.hit2);
}

std::string guaranteeWords(Guarantee guarantee, std::size_t poolSize) {
  const std::string pool = poolSize > 0 ? std::to_string(poolSize) + "個" : "";
  return guaranteeName(guarantee) + "：開出的號碼中有" + std::to_string(guarantee.hit1) + "個落在您選的" + pool +
         "號碼內時，至少有一注中" + std::to_string(guarantee.hit2) + "個";
}

}  // namespace qm73
