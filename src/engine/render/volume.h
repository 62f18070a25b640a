#pragma once

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace bk {

/// The colouring of the whole world. The default changes nothing.
struct Grading {
  /// Multiplies whatever no light falls on.
  Color ambient;
  /// Covers the corners of the screen, by as much as its alpha says.
  Color vignette{0, 0, 0, 0};

  bool IsNeutral() const { return ambient == kWhite && vignette.a == 0; }
};

/// A post-processing profile, such as the day's or the night's.
class VolumeProfile final : public Asset {
 public:
  Grading GetGrading() const { return {_ambient, _vignette}; }

 private:
  Color _ambient;
  Color _vignette{0, 0, 0, 0};

  AUTHORED(VolumeProfile, Asset, _ambient, _vignette)
};

/// Applies a profile to the scene. Of several, the one enabled last counts.
class Volume final : public Component {
 public:
  /// The picture eases over to it.
  void SetProfile(VolumeProfile* profile);
  Grading CurrentGrading() const;

 private:
  int CreationOrder() const override { return kEngineOrder; }
  void OnEnable() override;
  void OnDisable() override;

  Ref<VolumeProfile> _profile;
  float _blendSeconds = 1;
  Grading _blendFrom;
  double _blendEnd = 0;

  AUTHORED(Volume, Component, _profile, _blendSeconds)
};

}  // namespace bk
