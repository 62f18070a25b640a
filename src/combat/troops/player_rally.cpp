/*
 * Switches a mode in which living troops that enter the trigger area are told to follow the hero.
 * SetRallying keeps the flag, the trigger, the area image and the button in step. Enlist fills the
 * list while the trigger is active, and StopRallying empties it, whether the button, a won wave or
 * the hero's depleted health called for it.
 */
#include "combat/troops/player_rally.h"

#include "combat/troops/player_unit.h"
#include "core/utilities/on_trigger_layer.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/waves/wave_manager.h"

namespace bk {

REGISTER_TYPE(PlayerRally, OnClickRally)

void PlayerRally::OnClickRally() {
  if (_isRallying) {
    StopRallying();
  } else {
    StartRallying();
  }
}

void PlayerRally::StartRallying() { SetRallying(true); }

void PlayerRally::StopRallying() {
  SetRallying(false);
  // The list is emptied before the loop, so a second stop, say a won wave after a click, finds
  // nobody to release.
  for (PlayerUnit* unit : std::exchange(_playerUnits, {})) {
    if (unit && unit->GetHealthSystem().IsAlive()) unit->StopFollowingPlayer();
  }
}

Sprite& PlayerRally::RallyAreaImage() const { return *_rallyAreaImage; }

void PlayerRally::OnFirstFrame() {
  SetRallying(false);
  _unitTriggerLayer->OnTriggerEntered.Subscribe(this, &PlayerRally::Enlist);
  WaveManager::Instance().OnWaveWon.Subscribe(this, &PlayerRally::StopRallying);
  Get<HealthSystem>().OnHealthDepleted.Subscribe(this, &PlayerRally::StopRallying);
}

void PlayerRally::SetRallying(bool rallying) {
  _isRallying = rallying;
  _unitTriggerLayer->GetEntity().SetActive(rallying);
  _rallyAreaImage->GetEntity().SetActive(rallying);
  if (_rallyButton) _rallyButton->GetImage().SetSprite(rallying ? _rallyButtonActiveSprite : _rallyButtonSprite);
}

void PlayerRally::Enlist(const Collider& collider) {
  auto* unit = collider.Find<PlayerUnit>();
  // One that already follows is skipped, so leaving the area and entering it again doesn't list it
  // twice.
  if (!unit || !unit->GetHealthSystem().IsAlive() || unit->CurrentState() == PlayerUnit::State::FollowPlayer) return;
  _playerUnits.emplace_back(unit);
  unit->FollowPlayer();
}

}  // namespace bk
