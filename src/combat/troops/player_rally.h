#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace bk {

class Button;
class OnTriggerLayer;
class PlayerUnit;
class Sprite;

/// The hero's call to his troops: while it is on, every troop that he passes follows him. Dawn ends it, as does his
/// fall.
class PlayerRally final : public Component {
 public:
  /// The action of the HUD's rally button.
  void OnClickRally();
  void StartRallying();
  void StopRallying();

  bool IsRallying() const { return _isRallying; }
  /// Those that have fallen since they joined read as none.
  const std::vector<Ref<PlayerUnit>>& PlayerUnits() const { return _playerUnits; }
  Sprite& RallyAreaImage() const;

 private:
  void OnFirstFrame() override;

  void SetRallying(bool rallying);
  void Enlist(const Collider& collider);

  Ref<OnTriggerLayer> _unitTriggerLayer;
  Ref<Sprite> _rallyAreaImage;
  /// Set by the scene, which has the HUD. The rally only changes its look.
  Ref<Button> _rallyButton;
  Picture _rallyButtonSprite;
  Picture _rallyButtonActiveSprite;

  bool _isRallying = false;
  std::vector<Ref<PlayerUnit>> _playerUnits;

  AUTHORED(PlayerRally, Component, _unitTriggerLayer, _rallyAreaImage, _rallyButton, _rallyButtonSprite,
           _rallyButtonActiveSprite)
};

}  // namespace bk
