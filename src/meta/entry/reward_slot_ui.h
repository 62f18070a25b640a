#pragma once

#include "core/widgets/currency_container_ui.h"

namespace bk {

/// A reward that is paid only once, ticked off when it has been.
class RewardSlotUI : public Component {
 public:
  void Setup(const CurrencyAmount& reward, bool completed);

 private:
  Ref<CurrencyContainerUI> _reward;
  Ref<Entity> _completedOverlay;

  AUTHORED(RewardSlotUI, Component, _reward, _completedOverlay)
};

/// Outlined while a win with the chosen trials would pay it.
class BloodTrialRewardUI final : public RewardSlotUI {
 public:
  void Select(bool selected) { _selectedOutlineImage->SetActive(selected); }

 private:
  Ref<Entity> _selectedOutlineImage;

  AUTHORED(BloodTrialRewardUI, RewardSlotUI, _selectedOutlineImage)
};

}  // namespace bk
