/*
 * Switches a flame animation on when a wave starts and off when one is won, beginning with the
 * torch out.
 */
#include "level/scenery/torch.h"

#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "level/waves/wave_manager.h"

namespace bk {

REGISTER_TYPE(Torch)

void Torch::OnFirstFrame() {
  PutOut();
  WaveManager::Instance().OnWaveStarted.Subscribe(this, [this] { Get<Animator>().SetEnabled(true); });
  WaveManager::Instance().OnWaveWon.Subscribe(this, &Torch::PutOut);
}

void Torch::PutOut() {
  // The animator stops first, so that it can't replace the cold sprite with another flame frame.
  Get<Animator>().SetEnabled(false);
  Get<Sprite>().SetSprite(_torchTurnedOffSprite);
}

}  // namespace bk
