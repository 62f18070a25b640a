/*
 * Setup and Select paint what they are told and keep neither the trial nor whether it is chosen,
 * so the owner of the row must hold that state and call Select again whenever it changes.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "powers/blood_trials/blood_trial_data.h"

namespace bk {

/// One row of a replay's choice of blood trials.
class BloodTrialButtonUI final : public Component {
 public:
  void Setup(const BloodTrialData& trial, bool completed);
  void Select(bool selected);

  Button& GetButton() const { return Get<Button>(); }

 private:
  Ref<Image> _starImage;
  Ref<Text> _descriptionText;
  Picture _buttonUnselectedSprite;
  Picture _buttonSelectedSprite;
  Picture _emptyStarSprite;
  Picture _filledStarSprite;

  AUTHORED(BloodTrialButtonUI, Component, _starImage, _descriptionText, _buttonUnselectedSprite, _buttonSelectedSprite,
           _emptyStarSprite, _filledStarSprite)
};

}  // namespace bk
