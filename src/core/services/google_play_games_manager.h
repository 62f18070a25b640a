#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "platform/game_services.h"

namespace bk {

/// Signs the player in to the platform's game services, and moves the main save to and from their cloud. Failures are
/// silent: the game goes on with its local save.
class GooglePlayGamesManager final : public Component, public Singleton<GooglePlayGamesManager> {
 public:
  bool IsAuthenticated() const;
  /// Empty while nobody is signed in.
  std::string GetUserID() const;
  void ManuallySignIn();
  /// Uploads the main save, or reads the cloud's and has it merged.
  void OpenSavedGame(std::string name, bool forSaving);

  /// After every successful sign-in.
  Event<> OnSignedIn;

 private:
  void OnCreate() override { ClaimInstance(); }
  void OnFirstFrame() override;

  platform::GameServices::Callback<bool> SignInHandler();

  AUTHORED(GooglePlayGamesManager, Component)
};

/// The place of the other mobile platform's game services.
class AppleGameCenterManager final : public Component {
  AUTHORED(AppleGameCenterManager, Component)
};

}  // namespace bk
