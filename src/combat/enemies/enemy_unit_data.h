/*
 * Ties an enemy's prefab to the icon and texts that present it, and offers them to other code as
 * read-only data.
 */
#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/content/template.h"
#include "engine/render/picture.h"
#include "engine/text/localized_string.h"

namespace bk {

class Enemy;

/// One kind of enemy, as waves, altars and blood trials name it.
class EnemyUnitData final : public Asset {
 public:
  Template<Enemy> Prefab() const { return _prefab; }
  Picture Icon() const { return _icon; }
  // The localized record itself, by reference; DisplayName() turns it into text for the screen.
  const LocalizedString& Name() const { return _name; }
  const LocalizedString& Description() const { return _description; }
  std::string DisplayName() const;
  std::string DisplayDescription() const;

 private:
  Template<Enemy> _prefab;
  Picture _icon;
  LocalizedString _name;
  LocalizedString _description;

  AUTHORED(EnemyUnitData, Asset, _prefab, _icon, _name, _description)
};

}  // namespace bk
