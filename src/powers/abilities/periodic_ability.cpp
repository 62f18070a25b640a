/*
 * Runs one timer from the start of each wave until the wave is won, and calls Act whenever it
 * finishes.
 */
#include "powers/abilities/periodic_ability.h"

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "level/waves/wave_manager.h"

namespace bk {

REGISTER_TYPE(PeriodicAbility)

void PeriodicAbility::SetUp() {
  _timer.SetDuration(Current(_interval));
  _timer.OnFinished.Subscribe(this, &PeriodicAbility::ActNow);
  WaveManager::Instance().OnWaveStarted.Subscribe(this, [this] { _timer.Start(); });
  WaveManager::Instance().OnWaveWon.Subscribe(this, [this] {
    _timer.Stop();
    StopSequences();
  });
}

void PeriodicAbility::ActNow() {
  // Finishing doesn't lead to another round by itself: this restart is what makes the ability
  // repeat.
  _timer.Start();
  Act();
}

void PeriodicAbility::OnFrame() { _timer.Tick(Time::Delta()); }

}  // namespace bk
