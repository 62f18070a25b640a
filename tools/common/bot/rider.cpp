/*
 * Decides where the hero rides and which weapon he holds, once per reaction. React takes the most
 * pressing case first: a fallen hero, then an alarm at the hall, then enemies in view, and
 * otherwise Patrol. The answer is a direction for the joystick, zero meaning stand still, while
 * weapon and special attack are tapped along the way. Between calls he remembers whether he is
 * recovering and how far his patrol has come.
 */
#include "common/bot/rider.h"

#include "combat/buildings/building.h"
#include "combat/enemies/enemy.h"
#include "combat/hero/player.h"
#include "common/bot/driver.h"
#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "level/hud/level_manager_ui.h"
#include "level/level_manager.h"

namespace bk::bot {
namespace {

/// He leaves the fray below the one share of his health, and returns above the other.
constexpr float kHurt = 0.4F;
constexpr float kRested = 0.75F;
/// Unless he is hunting, he doesn't ride out to enemies that are farther than this from every building.
constexpr float kOutskirts = 8;
/// More than this many around him, and he takes to the bow.
constexpr int kMob = 6;
constexpr float kBowshot = 3.5F;
constexpr float kSwordLength = 1.1F;
constexpr float kMarchingSpeed = 1.4F;

Entity* HudControl(std::string_view name) {
  Entity* found = nullptr;
  // Keeps the first match of the walk. Hidden controls are included because the alert and the
  // buttons may not be showing yet when the rider is made.
  const auto consider = [&](Entity& entity) { found = !found && entity.Name() == name ? &entity : found; };
  LevelManagerUI::Instance().GetEntity().ForEachInTree(consider, Hidden::Include);
  return found;
}

std::vector<Enemy*> EnemiesOnScreen() {
  const Camera& camera = *Camera::Main();
  const LayerMask layers = LayerMask::Named("Enemy") | LayerMask::Named("FlyingEnemy");
  std::vector<Enemy*> enemies;
  for (const Collider* collider : Physics::OverlapBox(camera.Position(), camera.ViewSize(), layers)) {
    if (Enemy* enemy = collider->Find<Enemy>()) enemies.push_back(enemy);
  }
  return enemies;
}

bool IsNearTown(const Enemy* enemy) {
  return std::ranges::any_of(LevelManager::Instance().SpawnedBuildings(), [enemy](const Building* building) {
    return Distance(building->Position(), enemy->Position()) < kOutskirts;
  });
}

float ArrivalOf(const Threat& threat) {
  // Steps are about a unit long, so they serve as the distance: a group that sets out after 5 s
  // with its front 14 steps away arrives at 5 + 14 / 1.4 = 15 s.
  const auto steps = std::ranges::find(threat.route, threat.front) - threat.route.begin();
  return threat.setsOutAfter + static_cast<float>(steps) / kMarchingSpeed;
}

}  // namespace

Rider::Rider(Driver& driver)
    : _driver(driver),
      _hero(LevelManager::Instance().GetPlayer()),
      _threats(_island.Threats()),
      _dusk(Time::Now()),
      _specialButton(HudControl("SpecialAttack")),
      _switchButton(HudControl("SwitchWeapon")),
      _alert(HudControl("TownHallAlert")) {
  // Patrol relies on this order to find the next arrival. Groups that arrive together keep the
  // order of the wave.
  std::ranges::stable_sort(_threats, {}, ArrivalOf);
}

Vec2 Rider::React() {
  const float health = _hero.GetHealthSystem().Fraction();
  // Two thresholds keep him from wavering: at half his health he goes on recovering if he was, and
  // goes on fighting if he wasn't.
  _isRecovering = health < (_isRecovering ? kRested : kHurt);
  const Vec2 hall = TownHallPosition();
  if (_hero.IsGhost()) return RideTo(hall, 4);
  // Within 7 units of the hall he goes on to fight as usual, or the alarm would hold him on the
  // spot.
  if (_alert->IsActive() && Distance(_hero.Position(), hall) > 7) return RideTo(hall, 0);

  const std::vector<Enemy*> seen = EnemiesOnScreen();
  std::vector<Enemy*> targets;
  std::ranges::copy_if(seen, back_inserter(targets), [this](Enemy* enemy) { return IsHunting() || IsNearTown(enemy); });
  if (targets.empty()) return Patrol();
  const auto urgency = [&](const Enemy* enemy) {
    // Nearness to the hall weighs twice as much as nearness to the hero. An enemy 4 from the hall
    // and 8 from him scores 8, and goes before one at 8 and 2, which scores 9.
    return Distance(enemy->Position(), hall) + Distance(enemy->Position(), _hero.Position()) / 2;
  };
  return Engage(*std::ranges::min(targets, {}, urgency), seen);
}

Vec2 Rider::Engage(const Enemy& target, const std::vector<Enemy*>& seen) {
  const auto gap = [this](const Enemy* enemy) { return enemy->GetHealthSystem().DistanceFrom(_hero.Position()); };
  // `seen` can't be empty here, since the target was picked from it. It also holds enemies that
  // aren't targets, because they can hurt him all the same.
  const Enemy* nearest = std::ranges::min(seen, {}, gap);
  const float room = gap(nearest);
  const bool isMobbed = std::ranges::count_if(seen, [&](const Enemy* enemy) { return gap(enemy) < 2.5F; }) > kMob;
  const bool keepsDistance = _isRecovering || isMobbed || target.Get<TargetType>().Has(TargetType::Type::Flying);

  Vec2 way(0);
  if ((_isRecovering && room < kBowshot) || (isMobbed && room < 2)) {
    way = BackAwayFrom(nearest->Position());
  } else if ((_isRecovering ? room - 1 : gap(&target)) > (keepsDistance ? kBowshot : kSwordLength)) {
    // While recovering he closes in until the nearest enemy is 4.5 away and backs off below 3.5,
    // so he stands still in between. Otherwise he rides up to bowshot or sword's length of the
    // target.
    way = RideTo(target.Position(), 0);
  }

  // Last, since taps take time, in which enemies die.
  if (room < kBowshot && _specialButton->Get<Button>().AcceptsInput()) _driver.TryTap(_specialButton);
  // The button toggles, so it is tapped only when the weapon in hand is the wrong one. The bow is
  // wanted for keeping away, or while the nearest enemy is more than 2.5 off.
  if (_hero.IsRangedWeaponEquipped() != (keepsDistance || room > 2.5F)) _driver.TryTap(_switchButton);
  return way;
}

Vec2 Rider::Patrol() {
  constexpr float kWaitSeconds = 6;
  const auto elapsed = static_cast<float>(Time::Now() - _dusk);
  for (const Threat& threat : _threats) {
    // The earliest group whose time isn't up yet: one due at 15 s is awaited at its front until 21
    // s.
    if (elapsed < ArrivalOf(threat) + kWaitSeconds) return RideTo(threat.front, 1.5F);
  }
  const Threat& next = _threats[_patrolled % _threats.size()];
  const Vec2 way = RideTo(IsHunting() && !next.flies ? next.route.front() : next.front, 3);
  // Zero means that he is within 3 units of the spot, so the next call heads for the next one; the
  // modulo starts the round again.
  if (way == Vec2(0)) ++_patrolled;
  return way;
}

Vec2 Rider::RideTo(Vec2 place, float near) const {
  // Stopping at `near` also covers standing exactly on the place, where there would be no
  // direction to work out.
  return Distance(_hero.Position(), place) > near ? _island.Heading(_hero.Position(), place) : Vec2(0);
}

Vec2 Rider::BackAwayFrom(Vec2 danger) const {
  const Vec2 here = _hero.Position();
  // Mostly away from the danger, with a weaker pull towards the hall so that his retreat leads
  // home where it can.
  const Vec2 wish = Normalized(here - danger) + Normalized(TownHallPosition() - here) * 0.4F;
  // Smallest turns first, to both sides. Turning right round is left out, as it would lead back to
  // the danger.
  for (const float turn : {0.0F, 45.0F, -45.0F, 90.0F, -90.0F, 135.0F, -135.0F}) {
    const Vec2 way = DirectionOf(AngleOf(wish) + turn);
    if (_island.IsWayClear(here, here + way * 1.5F)) return way;
  }
  // Hemmed in on all the ways tried, he stands his ground.
  return Vec2(0);
}

}  // namespace bk::bot
