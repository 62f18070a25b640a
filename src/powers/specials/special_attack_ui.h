#pragma once

#include "engine/animation/tween.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace bk {

class Button;
class Image;
class SpecialAttack;
class Text;

/// The special attack's button, shown at night, with a dial that drains over the active phase and the cooldown.
class SpecialAttackUI final : public Component {
 public:
  /// The kinds that take two presses swap its picture between them.
  Image& SpecialAttackIconImage() const { return *_specialAttackIconImage; }
  void OnClickActivateSpecialAttack();

 private:
  enum class Phase { Ready, Active, Cooldown };

  void OnFirstFrame() override;
  void OnFrame() override { ShowSecondsLeft(); }

  void Enter(Phase phase);
  void ShowSecondsLeft();

  Ref<Button> _activateSpecialAttackButton;
  Ref<Image> _specialAttackIconImage;
  Ref<Image> _timerFillImage;
  Ref<Text> _timerRemainingText;
  Color _activeFillImageColor;
  Color _cooldownFillImageColor;

  Ref<SpecialAttack> _specialAttack;
  Phase _phase = Phase::Ready;
  Tween _timerFillImageTween;

  AUTHORED(SpecialAttackUI, Component, _activateSpecialAttackButton, _specialAttackIconImage, _timerFillImage,
           _timerRemainingText, _activeFillImageColor, _cooldownFillImageColor)
};

}  // namespace bk
