#pragma once

#include "engine/content/template.h"
#include "engine/render/sprite.h"

namespace bk {

class AnimationCurveHolder;

/// The looks that the sprite on its object can take on: outlined, frozen, and flashing from a hit.
class MaterialHandler final : public Component {
 public:
  Material& GetMaterial() const { return Get<Sprite>().GetMaterial(); }

  void SelectOutline(bool selected);
  void Freeze(bool frozen);
  /// Starts the flash, or starts it anew.
  void DamageFlash();

 private:
  void OnDisable() override;

  Template<AnimationCurveHolder> _flashCurve;
  /// The hero and the mount flash red, all others white.
  bool _isHero = false;

  SequenceHandle _flash;

  AUTHORED(MaterialHandler, Component, _flashCurve, _isHero)
};

}  // namespace bk
