#pragma once

#include <memory>
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace bk {

class RectTransform;
class SubWave;
class Text;
class UnitBatchMarkerUI;

/// Shows who will come from a spawn circle tonight and how soon, until they set out. The markers of one circle stand in
/// a row.
class SubWaveMarkerUI final : public Component {
 public:
  void Setup(std::shared_ptr<SubWave> subWave);

 private:
  void OnCreate() override;
  void OnEnable() override { _shown.push_back(this); }
  void OnDisable() override { std::erase(_shown, this); }
  void OnLateFrame() override;
  void Refresh();

  /// Oldest first, which is the order of a row of markers.
  static inline std::vector<const SubWaveMarkerUI*> _shown;

  Template<UnitBatchMarkerUI> _unitBatchMarkerUIPrefab;
  Ref<RectTransform> _unitBatchesLayoutGroupRectTransform;
  Ref<Text> _timerText;

  std::shared_ptr<SubWave> _subWave;
  float _timeRemaining = 0;

  AUTHORED(SubWaveMarkerUI, Component, _unitBatchMarkerUIPrefab, _unitBatchesLayoutGroupRectTransform, _timerText)
};

}  // namespace bk
