/*
 * Follows a health through its events: a change of health redraws the fill and decides whether the
 * bar shows, while damage and dodges spawn popups. Hiding the bar also disables the component,
 * which stops the late-frame work but not the event handlers, so the next change of health can
 * bring it back. It starts hidden, and a won wave hides it too.
 */
#include "combat/effects/healthbar_ui.h"

#include "combat/effects/damage_text_canvas_ui.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "level/waves/wave_manager.h"

namespace bk {
namespace {

/// How far a damage number may stray from the bar, so that quick hits don't cover each other.
constexpr float kScatter = 0.25F;

}  // namespace

REGISTER_TYPE(HealthbarUI)

void HealthbarUI::OnCreate() {
  _healthSystem = FindInParents<HealthSystem>();
  _baseLocalScale = GetEntity().LocalScale();
}

void HealthbarUI::OnFirstFrame() {
  WaveManager::Instance().OnWaveWon.Subscribe(this, [this] { SetShown(false); });
  _healthSystem->OnHealthChanged.Subscribe(this, &HealthbarUI::Refresh);
  if (_showsDamage) _healthSystem->OnDamageTaken.Subscribe(this, &HealthbarUI::ShowDamage);
  if (_healthSystem->GetTargetType().IsHero()) _healthSystem->OnDodged.Subscribe(this, &HealthbarUI::ShowDodge);
  SetShown(false);
}

float HealthbarUI::Fill() const { return _healthbarFillImage->GetEntity().LocalScale().x; }

void HealthbarUI::Refresh() {
  _healthbarFillImage->GetEntity().SetLocalScale({Clamp01(_healthSystem->Fraction()), 1});
  SetShown(_healthSystem->IsAlive() && !_healthSystem->IsFull());
}

void HealthbarUI::SetShown(bool shown) {
  _healthbarContainer->SetActive(shown);
  SetEnabled(shown);
}

void HealthbarUI::KeepSize() {
  const Entity* parent = GetEntity().Parent();
  // A zero on either axis would be divided by below.
  if (!parent || parent->LocalScale().x * parent->LocalScale().y == 0) return;
  // With a base of 1 and a parent at 2 this gives 0.5, so the bar keeps its drawn size.
  const Vec2 scale = _baseLocalScale / parent->LocalScale();
  if (scale != GetEntity().LocalScale()) GetEntity().SetLocalScale(scale);
}

void HealthbarUI::ShowDamage(const HealthSystem::DamageTakenEventArgs& hit) {
  if (!hit.damageInfo->showDamageText) return;
  const Vec2 scatter{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
  _damageTextCanvasPrefab.SpawnAt(Position() + scatter).ShowDamageText(hit);
}

void HealthbarUI::ShowDodge() {
  // Unlike a damage number, this one hangs on the bar's parent and so moves along with it.
  _damageTextCanvasPrefab.Spawn({GetEntity().Parent(), PopupPosition(), Rotation()}).ShowDodgeText();
}

}  // namespace bk
