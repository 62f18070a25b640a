/*
 * Runs the boot sequence: load the local save, choose a scene, load it in the background with
 * activation held, then release it. Control passes from the first frame through the save's
 * finished event to the LoadScene coroutine and ends in Proceed, which is reached directly if the
 * terms were accepted earlier, or else from the popup's accept button.
 */
#include "core/boot/bootstrapper_menu.h"

#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "platform/platform.h"

namespace bk {
namespace {

/// The bar never shows full; the scene change ends it.
constexpr float kFullestBar = 0.95F;
/// Where a load stops while its activation is held.
constexpr float kReadyProgress = 0.9F;

}  // namespace

REGISTER_TYPE(BootstrapperMenu, OnClickTermsOfServiceAccept, OnClickOpenLink)

bool BootstrapperMenu::IsTermsOfServiceAccepted() {
  return platform::Platform::Current().GetPreferences().GetInt(kTermsOfServiceAcceptedKey) == 1;
}

void BootstrapperMenu::OnClickTermsOfServiceAccept() {
  platform::Platform::Current().GetPreferences().SetInt(kTermsOfServiceAcceptedKey, 1);
  _termsOfServicePopup->Hide();
  Proceed();
}

void BootstrapperMenu::OnClickOpenLink(const std::string& link) const { platform::Platform::Current().OpenLink(link); }

void BootstrapperMenu::OnFirstFrame() {
  // The cloud popup can restart a game that is paused.
  Time::SetScale(1);

  SaveManager& saves = SaveManager::Instance();
  // Subscribed before the load starts, so that a load finishing at once still reaches
  // LoadNextScene.
  saves.OnLoadFinished.SubscribeOnce(this, &BootstrapperMenu::LoadNextScene);
  saves.LoadLocalSave();

  _loadingBarFillImage->SetFillAmount(0);
  TweenProperty(*_loadingBarFillImage, &Image::FillAmount, &Image::SetFillAmount, kFullestBar, _minLoadDuration)
      .InRealTime();
}

void BootstrapperMenu::LoadNextScene() {
  SaveManager::Instance().IsSaveBlocked = false;
  GameManager& game = GameManager::Instance();
  if (game.IsLevelTutorialCompleted()) {
    Run(LoadScene(kMainMenuScene));
  } else {
    // Until the tutorial level is completed, the menu is skipped for the first level of the first
    // released chapter. Neither list may be empty here.
    game.SelectedLevel = game.ReleasedChapters().front()->Levels().front();
    Run(LoadScene(game.SelectedLevel->ScenePath()));
  }
}

Sequence BootstrapperMenu::LoadScene(std::string name) {
  const double start = Time::Now();
  _sceneLoadOperation = Scenes::LoadInBackground(std::move(name));
  // With activation held, progress stops at kReadyProgress, so the loop below waits for that value
  // and not for 1.
  _sceneLoadOperation->AllowActivation(false);
  while (_sceneLoadOperation->Progress() < kReadyProgress) co_await NextFrame();
  // Waits out the rest of the minimum duration: with 1 set and 0.4 spent loading, 0.6 remains.
  co_await RealSeconds(_minLoadDuration - (Time::Now() - start));

  if (IsTermsOfServiceAccepted()) {
    Proceed();
  } else {
    _termsOfServicePopup->Show();
  }
}

void BootstrapperMenu::Proceed() {
  _sceneLoadOperation->AllowActivation(true);
  GameManager::Instance().TryInitializeSDKs();
}

}  // namespace bk
