/*
 * Fills in an enemy's texts and hangs the popover on the badge's corner that faces the middle of
 * the screen. Anchors are set while the badge is still the parent; only then does it move up to
 * the badge's parent, keeping its place.
 */
#include "level/hud/unit_batch_info_popover.h"

#include "combat/enemies/enemy_unit_data.h"
#include "engine/content/register.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace bk {

REGISTER_TYPE(UnitBatchInfoPopover)

void UnitBatchInfoPopover::Setup(const EnemyUnitData& enemy, const RectTransform& badge) {
  _unitName->SetText(enemy.DisplayName());
  _unitDescription->SetText(enemy.DisplayDescription());

  const Vec2 place = badge.WorldBounds().Center();
  const bool opensRight = place.x <= Screen::Width() / 2;
  const bool opensUp = place.y < Screen::Height() / 2;
  // A badge at the lower left gives corner (1, 1) and pivot (0, 0): the popover's lower left
  // corner meets the badge's upper right one.
  const Vec2 corner(opensRight ? 1 : 0, opensUp ? 1 : 0);

  auto& rect = Get<RectTransform>();
  rect.SetAnchors(corner, corner);
  rect.SetPivot(Vec2(1) - corner);
  rect.SetAnchoredPosition({0, opensUp ? -_overlap : _overlap});
  // Last in the row, it covers the badges beside its own.
  GetEntity().SetParent(badge.GetEntity().Parent(), Keep::WorldPlace);
}

}  // namespace bk
