#pragma once

#include <string_view>

#include "combat/enemies/enemy.h"

namespace bk {

/// An enemy with a spell, which comes before marching and fighting whenever it is ready and of use. It sees each swing
/// and each spell through before it thinks again. The spell's effect is an event of its clip.
class CastingEnemy : public Enemy {
 protected:
  virtual std::string_view SpellClip() const = 0;
  /// The seconds from the end of one spell until the next is ready. The first is ready at once.
  virtual float SpellCooldown() const = 0;
  virtual bool IsSpellOfUse() const = 0;

 private:
  void Act() override;
  State ChooseState() override;
  void ChangeState(State state) override;

  double _spellReadyAt = 0;
  float _busyTimeRemaining = 0;
  Vec2 _attackPosition{0};

  AUTHORED(CastingEnemy, Enemy)
};

}  // namespace bk
