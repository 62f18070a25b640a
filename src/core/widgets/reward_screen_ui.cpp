/*
 * Stops game time when enabled, lists the rewards as resized currency tiles, and on a tap restores
 * the earlier time scale and destroys its object.
 */
#include "core/widgets/reward_screen_ui.h"

#include "core/state/game_manager.h"
#include "core/widgets/currency_container_ui.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/ui/rect_transform.h"

namespace bk {

REGISTER_TYPE(RewardScreenUI, OnClick)

void RewardScreenUI::OnEnable() {
  // Remembered rather than taken to be 1, so that closing gives back whatever speed the game had.
  _timeScaleWhenSpawned = Time::Scale();
  Time::SetScale(0);
}

void RewardScreenUI::Setup(const std::vector<CurrencyAmount>& rewards) {
  for (const CurrencyAmount& reward : rewards) {
    CurrencyContainerUI& row = GameManager::Instance().CurrencyContainerPrefab().SpawnUnder(*_holder);
    row.ContainerBackgroundImage().Get<RectTransform>().SetSize(_rowSize);
    Entity& icon = row.CurrencyIconImage().GetEntity();
    // Multiplies the scale the prefab came with: a factor of 1.5 takes 2 to 3.
    icon.SetLocalScale(icon.LocalScale() * _rowContentScale);
    Text& amount = row.CurrencyAmountText();
    amount.SetFontSize(amount.FontSize() * _rowContentScale);
    row.Setup(reward);
  }
}

void RewardScreenUI::OnClick() {
  Time::SetScale(_timeScaleWhenSpawned);
  GetEntity().Destroy();
}

}  // namespace bk
