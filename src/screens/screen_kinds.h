#pragma once
// Every screen the interface can open, by the name its view opens it with.

#include <string>

#include "screens/core/screen_registry.h"
#include "screens/home/home_page.h"
#include "screens/packages/smart/smart_array_data.h"
#include "screens/result/qrcode_result_page.h"

namespace qm73 {

struct ScreenSettings {
  std::string appUpdateDate;          // shown in the home screen's footer
  QrcodeResultServices qrcodeResult;  // its journal is also the journal screen's
  SmartArraySource smartArray;        // the wheel table's document
  OrderHandOver::LargeOrderAmount largeOrderAmount;
  HomePage::SetupCheck setupLine;  // the home screen's line on the counter's setup
};

void registerScreenKinds(ScreenRegistry& registry, const ScreenSettings& settings);

}  // namespace qm73
