#pragma once

#include "meta/reveal/reveal_screen_ui.h"

namespace bk {

class CurrencyContainerUI;

/// Presents the shards that dismantling has yielded.
class DismantleScreenUI final : public RevealScreenUI {
 public:
  void Setup(int shards);

 private:
  Ref<CurrencyContainerUI> _currencyContainerUI;

  AUTHORED(DismantleScreenUI, RevealScreenUI, _currencyContainerUI)
};

}  // namespace bk
