/*
 * Builds one nested model from the equipped mount, hero and ranged weapon, and rebuilds it on gear
 * changes while enabled. _model refers to the mount alone, because destroying that takes the hero
 * and weapon below it along.
 */
#include "meta/gear/hero_preview.h"

#include "combat/hero/gear_models.h"
#include "engine/content/register.h"

namespace bk {
namespace {

const Template<>& ModelIn(GearType slot) {
  return GameManager::Instance().GetEquippedGear(slot)->GetGearData().Prefab();
}

}  // namespace

REGISTER_TYPE(HeroPreview)

void HeroPreview::OnEnable() {
  GameManager::Instance().OnGearChanged.Subscribe(this, &HeroPreview::OnGearChanged);
  SpawnPlayerPreview();
}

void HeroPreview::OnDisable() {
  GameManager::Instance().OnGearChanged.Unsubscribe(this);
  DestroyAndClearPlayerPreviewReferences();
}

void HeroPreview::OnGearChanged(const GameManager::GearChangedEventArgs& change) {
  const GearData& gear = change.newGear->GetGearData();
  const GearType slot = gear.Type();
  const bool isVisible = slot == GearType::Mount || slot == GearType::Hero || slot == GearType::RangedWeapon;
  // Compares the addresses of the gear data, so swapping an item for another with the same data
  // keeps the model.
  if (!isVisible || &gear == &change.oldGear->GetGearData()) return;
  DestroyAndClearPlayerPreviewReferences();
  SpawnPlayerPreview();
}

void HeroPreview::SpawnPlayerPreview() {
  // The order is fixed: the mount carries the hero, and the hero carries the weapon.
  _model = ModelIn(GearType::Mount).SpawnUnder(GetEntity());
  const auto& hero = ModelIn(GearType::Hero).SpawnUnder(_model->Get<Mount>().HeroHolder()).Get<Hero>();
  ModelIn(GearType::RangedWeapon).SpawnUnder(hero.WeaponHolder());
}

void HeroPreview::DestroyAndClearPlayerPreviewReferences() {
  if (_model) _model->Destroy();
}

}  // namespace bk
