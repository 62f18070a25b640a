#pragma once

#include <functional>

#include "combat/health/health_system.h"
#include "combat/projectiles/projectile_shooter.h"
#include "level/waves/wave_manager.h"
#include "powers/shared/building_kinds.h"

// A power calls these once, at its first frame. Its handler is then attached as each night starts and detached when
// that night is won, along with anything else that the power has subscribed to the same event.

namespace bk {

/// For an event that lasts as long as the level, such as one of the hero's. It takes any handler that `Subscribe` does.
template <class Power, class Handler, class... Args>
void HookEachNight(Power* power, Event<Args...>& event, Handler handler) {
  WaveManager& waves = WaveManager::Instance();
  waves.OnWaveStarted.Subscribe(power, [power, &event, handler] { event.Subscribe(power, handler); });
  waves.OnWaveWon.Subscribe(power, [power, &event] { event.Unsubscribe(power); });
}

/// Which of a building's events to hook.
namespace building_event {
inline constexpr auto kFell = [](Building & it) -> auto& { return it.GetHealthSystem().OnHealthDepleted; };
inline constexpr auto kDamaged = [](Building & it) -> auto& { return it.GetHealthSystem().OnDamageTaken; };
inline constexpr auto kFired = [](auto& it) -> auto& { return it.GetProjectileShooter().OnProjectileSpawned; };
}  // namespace building_event

/// For an event of every building of a class that is there at dusk. The handler is given the building, and then the
/// event's arguments if it takes them.
///
///     HookBuildingsEachNight<Tower>(this, building_event::kFired, [this](Tower&, Projectile& shot) { ... });
template <class Kind, class EventOf, class Handler>
void HookBuildingsEachNight(Component* power, EventOf eventOf, Handler handler) {
  WaveManager& waves = WaveManager::Instance();
  waves.OnWaveStarted.Subscribe(power, [power, eventOf, handler] {
    for (Kind* building : BuildingsOfKind<Kind>()) {
      eventOf(*building).Subscribe(power, std::bind_front(handler, std::ref(*building)));
    }
  });
  waves.OnWaveWon.Subscribe(power, [power, eventOf] {
    for (Kind* building : BuildingsOfKind<Kind>()) eventOf(*building).Unsubscribe(power);
  });
}

}  // namespace bk
