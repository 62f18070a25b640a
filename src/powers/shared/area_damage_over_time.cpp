/*
 * Deals area damage on its first frame and again at each interval, with one timer bounding its
 * life and the other spacing the ticks.
 */
#include "powers/shared/area_damage_over_time.h"

#include "combat/health/area_damage.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "powers/shared/one_night.h"

namespace bk {

REGISTER_TYPE(AreaDamageOverTime)

void AreaDamageOverTime::OnFirstFrame() {
  DestroyAtDawn(GetEntity());
  _durationTimer.Start();
  DealTick();
}

void AreaDamageOverTime::OnFrame() {
  if (_durationTimer.IsFinished()) return;
  _durationTimer.Tick(Time::Delta());
  _damageIntervalTimer.Tick(Time::Delta());
  // The end is tested before the interval, so a tick due on the very frame that time runs out is
  // not dealt.
  if (_durationTimer.IsFinished()) {
    GetEntity().Destroy();
  } else if (_damageIntervalTimer.IsFinished()) {
    DealTick();
  }
}

void AreaDamageOverTime::DealTick() {
  Get<AreaDamage>().DealDamage(_targetLayerMask, _damageAmount);
  _damageIntervalTimer.Start(_damageInterval);
}

}  // namespace bk
