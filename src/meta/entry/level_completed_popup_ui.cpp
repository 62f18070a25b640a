/*
 * Lets the player replay a level with blood trials added. Setup clears the old choice, fills the
 * reward slots and spawns a button for each trial that the level has. A click toggles the trial in
 * the level's own list, and ShowSelection works out the outlines and the second bar from that
 * list. DestroyPopup empties it again.
 */
#include "meta/entry/level_completed_popup_ui.h"

#include "core/utilities/lists.h"
#include "engine/content/register.h"

namespace bk {

namespace {

void FillTo(RectTransform& fill, int trials) {
  // The cast keeps the division from dropping its fraction, which would leave the bar empty until
  // every trial was done.
  fill.SetAnchorMax({static_cast<float>(trials) / kBloodTrialsPerLevel, 1});
}

}  // namespace

REGISTER_TYPE(LevelCompletedPopupUI)

void LevelCompletedPopupUI::Setup(ChapterLevelData& level) {
  ShowLevel(level, level.ReplayRewards());
  // The list belongs to the level and can outlive a popup, so an old choice must go before
  // ShowSelection reads it.
  level.SelectedBloodTrials().clear();

  const int completed = level.GetBloodTrialsCompletedAmount();
  _bloodTrialsCompletedAmountText->SetText(std::to_string(completed));
  FillTo(*_bloodTrialsCompletedProgressImage, completed);

  for (int i = 0; i < kBloodTrialsPerLevel; ++i) {
    // The rewards are paid in order, whichever trials earn them.
    _bloodTrialRewards[i]->Setup(level.BloodTrialsRewards()[i], i < completed);
    // A level may leave a trial slot empty; it gets no button, though its reward is still shown.
    if (!level.BloodTrials()[i]) continue;

    BloodTrialButtonUI& button = _bloodTrialButtonPrefab.SpawnUnder(*_spawnedBloodTrialButtonsContent);
    button.Setup(*level.BloodTrials()[i], level.CompletedBloodTrials()[i]);
    button.GetButton().AddListener(this, [this, i] { OnClickBloodTrialButton(i); });
    _spawnedBloodTrialButtons[i] = button;
  }
  ShowSelection();
}

void LevelCompletedPopupUI::OnClickBloodTrialButton(int index) {
  const Ref<BloodTrialData>& trial = Level().BloodTrials()[index];
  auto& selected = Level().SelectedBloodTrials();
  // The erase returns how many entries it removed, so zero means that the trial wasn't chosen yet
  // and is added now.
  if (std::erase(selected, trial) == 0) selected.push_back(trial);
  _spawnedBloodTrialButtons[index]->Select(IsSelected(index));
  ShowSelection();
}

bool LevelCompletedPopupUI::IsSelected(int index) const {
  return IndexOf(Level().SelectedBloodTrials(), Level().BloodTrials()[index]) >= 0;
}

int LevelCompletedPopupUI::GetUncompletedSelectedBloodTrialsAmount() const {
  int amount = 0;
  for (int i = 0; i < kBloodTrialsPerLevel; ++i) {
    if (IsSelected(i) && !Level().CompletedBloodTrials()[i]) ++amount;
  }
  return amount;
}

void LevelCompletedPopupUI::ShowSelection() {
  const int completed = Level().GetBloodTrialsCompletedAmount();
  const int afterWin = completed + GetUncompletedSelectedBloodTrialsAmount();
  // With 1 trial completed and 2 new ones chosen, afterWin is 3, so rewards 1 and 2 are outlined
  // and reward 0 counts as paid. Choosing a completed trial again moves nothing.
  for (int i = 0; i < kBloodTrialsPerLevel; ++i) _bloodTrialRewards[i]->Select(i >= completed && i < afterWin);
  FillTo(*_bloodTrialsUncompletedSelectedProgressImage, afterWin);
}

void LevelCompletedPopupUI::DestroyPopup() {
  Level().SelectedBloodTrials().clear();
  LevelPopupUI::DestroyPopup();
}

}  // namespace bk
