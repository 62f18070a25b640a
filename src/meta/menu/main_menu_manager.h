#pragma once

#include "engine/scene/component.h"

namespace bk {

class MainMenuCanvasUI;

/// Decides which popup greets the player in the main menu, and leads to ranked play and to the store.
class MainMenuManager final : public Component, public Singleton<MainMenuManager> {
 public:
  MainMenuCanvasUI& MainMenuCanvas() const { return *_mainMenuCanvas; }
  Entity& ChapterSelectionMenuCanvas() const { return *_chapterSelectionMenuCanvas; }
  Entity& OnlineSignInGooglePlayGamesPopup() const { return *_onlineSignInGooglePlayGamesPopup; }
  Entity& OnlineCreateAccountPopup() const { return *_onlineCreateAccountPopup; }
  Entity& OnlineMenuPopup() const { return *_onlineMenuPopup; }

  void OnClickConfirmPlayLevelSession() const;
  void OnClickCancelLevelSession() const;

  bool HasUserRatedGame() const;
  void OnClickRateUs() const;

  void OpenOnlinePopup();
  /// Signs in to the ranked service, and opens its menu or asks for a name. It runs on whoever waits for it.
  Sequence HandleSignIn();

 private:
  void OnCreate() override { ClaimInstance(); }
  void OnFirstFrame() override;
  void CheckIfShouldShowPopupAfterChapterLevelWonFirstTime();
  /// A moment after the menu has appeared.
  Sequence ShowPopup(Ref<Entity> popup);
  Sequence SyncSeason();

  Ref<MainMenuCanvasUI> _mainMenuCanvas;
  Ref<Entity> _chapterSelectionMenuCanvas;
  Ref<Entity> _townUnlockedPopup;
  Ref<Entity> _goldRushUnlockedPopup;
  Ref<Entity> _onlineUnlockedPopup;
  Ref<Entity> _rateUsPopup;
  Ref<Entity> _levelSessionFoundPopupRoot;
  Ref<Entity> _levelSessionFoundPopupContent;
  Ref<Entity> _onlineSignInGooglePlayGamesPopup;
  Ref<Entity> _onlineCreateAccountPopup;
  Ref<Entity> _onlineMenuPopup;

  AUTHORED(MainMenuManager, Component, _mainMenuCanvas, _chapterSelectionMenuCanvas, _townUnlockedPopup,
           _goldRushUnlockedPopup, _onlineUnlockedPopup, _rateUsPopup, _levelSessionFoundPopupRoot,
           _levelSessionFoundPopupContent, _onlineSignInGooglePlayGamesPopup, _onlineCreateAccountPopup,
           _onlineMenuPopup)
};

}  // namespace bk
