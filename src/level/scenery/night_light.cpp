/*
 * Switches a light and its window objects on and off together. Switching off stops the flicker
 * before the light goes dark, since a running flicker would set the intensity again on its next
 * frame.
 */
#include "level/scenery/night_light.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/render/light_2d.h"

namespace bk {

REGISTER_TYPE(NightLight)

void NightLight::ToggleLight(bool on) {
  StopSequences();
  Get<Light2D>().SetIntensity(on ? _baseIntensity : 0);
  if (on && _canFlicker) Run(Flicker());
  for (Entity* window : _fakeWindowLights) {
    if (window) window->SetActive(on);
  }
}

void NightLight::OnCreate() {
  // Read before the light is switched off, or the base would be 0.
  _baseIntensity = Get<Light2D>().Intensity();
  ToggleLight(false);
}

Sequence NightLight::Flicker() {
  auto& light = Get<Light2D>();
  // Its own stream, so that adding a torch to a level doesn't change how the battle goes.
  RandomStream random(light.Serial());
  while (true) {
    // With a base of 1 and both limits at 0.3, targets lie between 0.7 and 1.3.
    const float target = random.Range(_baseIntensity - _maxReduction, _baseIntensity + _maxIncrease);
    float elapsed = 0;
    do {
      light.SetIntensity(std::lerp(light.Intensity(), target, Clamp01(elapsed / _flickerSpeed)));
      elapsed += Time::Delta();
      co_await NextFrame();
    } while (elapsed < _flickerSpeed);
  }
}

}  // namespace bk
