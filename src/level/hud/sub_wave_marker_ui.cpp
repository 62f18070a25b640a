/*
 * Shows one sub-wave as a marker: Setup spawns a badge for each unit batch, then each late frame
 * writes the countdown and pins the marker to its spawn circle again. Markers find each other
 * through the static _shown list, from which each works out its row and the circles to avoid.
 * Setup has to run before the first late frame, because Refresh reads the sub-wave unchecked.
 */
#include "level/hud/sub_wave_marker_ui.h"

#include "core/utilities/my_utilities.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/text/number_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "level/hud/screen_pin.h"
#include "level/hud/unit_batch_marker_ui.h"
#include "level/waves/sub_wave_spawn_point.h"
#include "level/waves/wave_manager.h"

namespace bk {

REGISTER_TYPE(SubWaveMarkerUI)

void SubWaveMarkerUI::OnCreate() {
  // Off the interface's layer, a marker under the thumb doesn't keep the joystick from it.
  WaveManager::Instance().OnWaveStarted.Subscribe(this, [this] { MyUtilities::SetLayerRecursively(GetEntity(), 0); });
}

void SubWaveMarkerUI::Setup(std::shared_ptr<SubWave> subWave) {
  _subWave = std::move(subWave);
  _subWave->OnStartDelayElapsed.Subscribe(this, [this] { GetEntity().Destroy(); });
  _timeRemaining = _subWave->StartDelay();

  RectTransform& row = *_unitBatchesLayoutGroupRectTransform;
  for (UnitBatch& batch : _subWave->UnitBatches()) _unitBatchMarkerUIPrefab.SpawnUnder(row.GetEntity()).Setup(batch);
  // The badges were only just spawned, so the layout is forced before the row's width is read from
  // it.
  row.ForceLayout();
  Get<RectTransform>().SetWidth(row.Size().x);
  Refresh();
}

void SubWaveMarkerUI::OnLateFrame() {
  // The countdown stands still until the wave starts and stops at 0: 0.1 left and a step of 0.25
  // give 0, not -0.15.
  if (WaveManager::Instance().WaveInProgress()) _timeRemaining = std::max(0.0F, _timeRemaining - Time::Delta());
  Refresh();
}

void SubWaveMarkerUI::Refresh() {
  _timerText->SetText(RoundedText(_timeRemaining));
  const SubWaveSpawnPoint& circle = _subWave->SpawnPoint();
  std::vector<const ScreenPin*> row;
  // It keeps off the circles of the others, where their markers stand.
  std::vector<const SubWaveSpawnPoint*> others;
  for (const SubWaveMarkerUI* marker : _shown) {
    // A marker is listed once enabled, which can be before Setup has given it a sub-wave.
    if (!marker->_subWave) continue;
    const SubWaveSpawnPoint& theirs = marker->_subWave->SpawnPoint();
    // Circles are compared by address. An enabled marker meets itself here too, so its own pin is
    // part of the row.
    if (&theirs == &circle) {
      row.push_back(&marker->Get<ScreenPin>());
    } else if (std::ranges::find(others, &theirs) == others.end()) {
      others.push_back(&theirs);
    }
  }
  const Camera& camera = *Camera::Main();
  std::vector<Rect> keepOff;
  for (const SubWaveSpawnPoint* other : others) {
    const Rect bounds = Rect::Around(other->Centre(), Vec2(2 * other->Radius()));
    keepOff.push_back({camera.WorldToScreen(bounds.min), camera.WorldToScreen(bounds.max)});
  }
  Get<ScreenPin>().PinTo(circle.Position(), row, keepOff);
}

}  // namespace bk
