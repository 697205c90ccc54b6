/*
 * Builds a guarantee's short name and its explanation, with Chinese numerals in the name and
 * digits in the sentence.
 */
#include "screens/guarantee_words.h"

#include "model/formatting.h"

namespace qm73 {

std::string guaranteeName(Guarantee hits) { return "中" + chineseNumber(hits.hit1) + "保" + chineseNumber(hits.hit2); }

std::string guaranteeWords(Guarantee hits, std::size_t poolSize) {
  // A pool of 0 leaves out the count, not the sentence.
  const std::string pool = poolSize > 0 ? std::to_string(poolSize) + "個" : "";
  return guaranteeName(hits) + "：開出的號碼中有" + std::to_string(hits.hit1) + "個落在您選的" + pool +
         "號碼內時，至少有一注中" + std::to_string(hits.hit2) + "個";
}

}  // namespace qm73
