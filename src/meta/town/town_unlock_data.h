#pragma once

#include "core/state/game_data.h"
#include "engine/base/event.h"
#include "engine/render/picture.h"
#include "engine/text/localized_string.h"

namespace bk {

/// A tower or a kind of troop that opens up once enough town upgrades have been made.
class TownUnlockData final : public GameData {
 public:
  std::string DisplayName() const;
  std::string DisplayDescription() const;
  /// For the sidebar, and for the announcement.
  const Picture& Icon() const { return _icon; }
  const Picture& UnlockIcon() const { return _unlockIcon; }
  int UpgradesRequired() const { return _upgradesRequired; }

  bool IsUnlocked() const { return _isUnlocked; }
  /// True raises `OnUnlocked`, even if it was unlocked already.
  void SetIsUnlocked(bool unlocked);

  Event<TownUnlockData&> OnUnlocked;

 private:
  LocalizedString _nameLocalizedString;
  LocalizedString _descriptionLocalizedString;
  Picture _icon;
  Picture _unlockIcon;
  int _upgradesRequired = 0;

  bool _isUnlocked = false;

  AUTHORED(TownUnlockData, GameData, _nameLocalizedString, _descriptionLocalizedString, _icon, _unlockIcon,
           _upgradesRequired)
};

}  // namespace bk
