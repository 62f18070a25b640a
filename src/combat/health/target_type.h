#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace bk {

/// Says what a damageable thing is. Target filters, priorities and damage modifiers go by these kinds.
class TargetType final : public Component {
 public:
  enum class Type { Melee, Ranged, Hero, EconomicBuilding, PlayerUnit, Large, Basic, Flying, Building };

  /// Any number of kinds. In content: a list of their names.
  class Set {
   public:
    static Set FromContent(const Node& node, Binder& binder);

    bool Has(Type type) const { return (_bits & Bit(type)) != 0; }
    bool Overlaps(Set other) const { return (_bits & other._bits) != 0; }

   private:
    static std::uint32_t Bit(Type type) { return 1U << static_cast<unsigned>(type); }

    std::uint32_t _bits = 0;
  };

  Set Types() const { return _types; }
  bool Has(Type type) const { return _types.Has(type); }
  bool IsHero() const { return Has(Type::Hero); }

 private:
  Set _types;

  AUTHORED(TargetType, Component, _types)
};

}  // namespace bk
