/*
 * Keeps the button in one of three phases, driven by the events of the hero's special attack and
 * by the start and end of each wave. Enter sets up everything that changes with the phase, while
 * the seconds are rewritten each frame from the attack's own timers. The dial runs on a separate
 * tween of the same length.
 */
#include "powers/specials/special_attack_ui.h"

#include "combat/hero/player.h"
#include "engine/content/register.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "powers/specials/special_attack.h"

namespace bk {

REGISTER_TYPE(SpecialAttackUI, OnClickActivateSpecialAttack)

void SpecialAttackUI::OnClickActivateSpecialAttack() {
  // The base Activate doesn't check for a running cooldown. Presses are held back by Enter, which
  // makes the button interactable only in the Ready phase.
  if (!LevelManager::Instance().GetPlayer().IsGhost()) _specialAttack->Activate();
}

void SpecialAttackUI::OnFirstFrame() {
  _specialAttack = LevelManager::Instance().GetPlayer().SpawnedSpecialAttack();
  if (!_specialAttack) return;
  _specialAttackIconImage->SetSprite(_specialAttack->Icon());

  _specialAttack->OnSpecialAttackActivated.Subscribe(this, [this] {
    // A kind without active time raises OnCooldownStarted right after this event, so its dial goes
    // straight to the cooldown.
    if (_specialAttack->HasActiveTime()) Enter(Phase::Active);
  });
  _specialAttack->OnCooldownStarted.Subscribe(this, [this] { Enter(Phase::Cooldown); });
  _specialAttack->OnCooldownFinished.Subscribe(this, [this] { Enter(Phase::Ready); });

  const auto reset = [this](bool shown) {
    Enter(Phase::Ready);
    _activateSpecialAttackButton->GetEntity().SetActive(shown);
  };
  WaveManager::Instance().OnWaveStarted.Subscribe(this, [reset] { reset(true); });
  WaveManager::Instance().OnWaveWon.Subscribe(this, [reset] { reset(false); });
}

void SpecialAttackUI::Enter(Phase phase) {
  _phase = phase;
  const bool ready = phase == Phase::Ready;
  _activateSpecialAttackButton->SetInteractable(ready);
  _timerFillImage->GetEntity().SetActive(!ready);
  _timerRemainingText->GetEntity().SetActive(!ready);
  // A tween left from the phase before would go on moving the dial against the new one.
  _timerFillImageTween.Kill();
  if (ready) return;

  const bool active = phase == Phase::Active;
  const float seconds = active ? _specialAttack->ActiveTime() : _specialAttack->CooldownTime();
  _timerFillImage->SetColor(active ? _activeFillImageColor : _cooldownFillImageColor);
  // The tween drains from full to 0 at an even pace: 2 seconds into a phase of 5, the dial stands
  // at 0.6.
  _timerFillImage->SetFillAmount(1);
  _timerFillImageTween =
      TweenProperty(*_timerFillImage, &Image::FillAmount, &Image::SetFillAmount, 0, seconds).WithEase(Ease::Linear);
  ShowSecondsLeft();
}

void SpecialAttackUI::ShowSecondsLeft() {
  if (_phase == Phase::Ready) return;
  _timerRemainingText->SetText(RoundedText(_phase == Phase::Active ? _specialAttack->ActiveTimeRemaining()
                                                                   : _specialAttack->CooldownTimeRemaining()));
}

}  // namespace bk
