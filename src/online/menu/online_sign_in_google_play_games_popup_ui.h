#pragma once

#include "engine/scene/component.h"

namespace bk {

/// Asks the player to sign in to the platform, and then goes on into ranked play.
class OnlineSignInGooglePlayGamesPopupUI final : public Component {
 public:
  void OnClickSignIn() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Sequence SignIn();

  AUTHORED(OnlineSignInGooglePlayGamesPopupUI, Component)
};

}  // namespace bk
