#pragma once

#include <vector>

#include "core/currency/currency_amount.h"
#include "engine/scene/component.h"

namespace bk {

/// Lists what the player was just given, and halts the game until it is tapped.
class RewardScreenUI final : public Component {
 public:
  void Setup(const std::vector<CurrencyAmount>& rewards);
  void OnClick();

 private:
  void OnEnable() override;

  Ref<Entity> _holder;
  /// A reward's tile is this large, and its icon and amount grow by this factor.
  Vec2 _rowSize{0};
  float _rowContentScale = 1;

  float _timeScaleWhenSpawned = 1;

  AUTHORED(RewardScreenUI, Component, _holder, _rowSize, _rowContentScale)
};

}  // namespace bk
