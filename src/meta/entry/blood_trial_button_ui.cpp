/*
 * Fills a blood trial's row with its description and a filled or empty star, and swaps the
 * button's sprite as the row is chosen or dropped.
 */
#include "meta/entry/blood_trial_button_ui.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(BloodTrialButtonUI)

void BloodTrialButtonUI::Setup(const BloodTrialData& trial, bool completed) {
  _starImage->SetSprite(completed ? _filledStarSprite : _emptyStarSprite);
  _descriptionText->SetText(trial.GetBloodTrial()->GetDescription());
}

void BloodTrialButtonUI::Select(bool selected) {
  GetButton().GetImage().SetSprite(selected ? _buttonSelectedSprite : _buttonUnselectedSprite);
}

}  // namespace bk
