/*
 * Eases the colouring of the world from one profile to another. SetProfile notes what shows now
 * and when the change ends, and CurrentGrading works out the mix from the clock whenever it is
 * asked. Enabling and disabling keep the renderer's list of volumes.
 */
#include "engine/render/volume.h"

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/render/renderer.h"

namespace bk {

REGISTER_TYPE(VolumeProfile)
REGISTER_TYPE(Volume)

void Volume::SetProfile(VolumeProfile* profile) {
  if (IsLive()) {
    // Must be read before the profile is replaced; a change in mid-blend then goes on from the
    // mixed colours.
    _blendFrom = CurrentGrading();
    _blendEnd = Time::Now() + _blendSeconds;
  }
  _profile = profile;
}

Grading Volume::CurrentGrading() const {
  const Grading goal = _profile ? _profile->GetGrading() : Grading();
  const auto secondsLeft = static_cast<float>(_blendEnd - Time::Now());
  if (secondsLeft <= 0 || _blendSeconds <= 0) return goal;
  // Falls from 1 to 0 as time runs out: with 0.25 of 1 second left, about 0.16 of the old colours
  // remains.
  const float left = glm::smoothstep(0.0F, _blendSeconds, secondsLeft);
  return {goal.ambient + (_blendFrom.ambient - goal.ambient) * left,
          goal.vignette + (_blendFrom.vignette - goal.vignette) * left};
}

void Volume::OnEnable() { Renderer::Instance()._volumes.push_back(this); }

void Volume::OnDisable() { std::erase(Renderer::Instance()._volumes, this); }

}  // namespace bk
