#pragma once

#include "engine/scene/component.h"

namespace bk {

/// Starts the ads service with the game's privacy answers. No ad is ever shown.
class AdManager final : public Component, public Singleton<AdManager> {
 public:
  enum class Placement {
    BronzeChest,
    SilverChest,
    GoldChest,
    UpgradeRedraw,
    LevelReward2x,
    ShopDailyCoins,
    ShopDailyAmber,
  };

  void Initialize();

 private:
  void OnCreate() override { ClaimInstance(); }

  AUTHORED(AdManager, Component)
};

}  // namespace bk
