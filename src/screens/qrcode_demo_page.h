#pragma once
// A stand-in for the package screens until they exist: it makes an order of lineCount
// random plain lines for a game and opens the QR result screen for it, the way a package
// button will. Route "qrcode-demo/:lottoType/:lineCount/:multiperiod". Remove it when the
// package screens open the result screen themselves.
//
// Events: {"op": "package"}
// View:   {title, description, button}

#include <memory>

#include "model/game_table.h"
#include "screens/order_hand_over.h"
#include "screens/screen.h"

namespace qm73 {

class QrcodeDemoPage final : public Screen {
 public:
  // args: {lottoType, lineCount (0..3000), multiperiod (1..10)}, as route texts or numbers.
  static std::expected<std::unique_ptr<Screen>, BridgeError> open(const Json& args,
                                                                  std::shared_ptr<OrderHandOver> orders);

  QrcodeDemoPage(LottoType lottoType, int lineCount, int multiperiod, std::shared_ptr<OrderHandOver> orders);

  Json view() const override;
  EventResult handle(const Json& event) override;

  // The openResult effect for a fresh random order.
  Effects packageClick();

 private:
  LottoType lottoType_;
  int lineCount_;
  int multiperiod_;
  std::shared_ptr<OrderHandOver> orders_;
};

}  // namespace qm73
