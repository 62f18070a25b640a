// Wherever a level offers a choice, there must be enough to choose from, and room to show it.

#include "combat/buildings/building_data.h"
#include "core/levels/chapter_data.h"
#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "engine/content/content.h"
#include "level/building/building_menu_ui.h"
#include "platform/log.h"
#include "powers/perks/draw_perks.h"
#include "powers/perks/perk_data.h"
#include "powers/perks/perk_manager.h"
#include "validate_content/checks.h"
#include "validate_content/level_file.h"

namespace bk {
namespace {

using Pool = std::vector<Ref<PerkData>>;

const Check kEveryOptionHasASlot([] {
  const int slots = Content::LoadTemplate<BuildingMenuUI>("hud/building-menu")->SlotCount();
  for (const Ref<BuildingData>& kind : Game().BuildingDataDB()) {
    for (int index = 0; index < kind->GetMaxLevel(); ++index) {
      if (const int options = kind->OptionCount(index); options < 1 || options > slots) {
        Log::Error("content/data/buildings: \"{}\" has {} options at level {}, and the menu {} slots",
                   kind->DisplayName(), options, index + 1, slots);
      }
    }
  }
});

template <class Kind>
int CountPerks(const Pool& pool) {
  return static_cast<int>(std::ranges::count_if(pool, [](const PerkData* perk) { return As<Kind>(&*perk->Prefab()); }));
}

/// The last draw is the hardest to fill: all before it may have come from its pool, and it offers no `DrawPerk`.
void CheckPools(const LevelFile& level, bool withDatabase) {
  const int draws = CountOf(level.Manager().WaveIndexesToDrawPerks());
  if (draws == 0) return;
  const auto rarities = level.Find<PerkManager>().Rarities();
  const Pool& database = withDatabase ? Game().PerkDB() : Pool();
  // Taking a whole draw costs one pick, and brings two more perks.
  const int mostTaken = draws - 1 + (draws > 2 ? CountPerks<GetAllNextPerksPerk>(database) : 0);

  for (int index = 0; index < std::ssize(rarities); ++index) {
    if (!withDatabase && rarities[index].DrawWeight() <= 0) continue;
    Pool pool = rarities[index].PerkDatas();
    std::ranges::copy_if(database, std::back_inserter(pool),
                         [index](const PerkData* perk) { return perk->RarityIndex() == index; });
    if (CountOf(pool) - CountPerks<DrawPerk>(pool) - mostTaken < PerkManager::kCardsPerDraw) {
      level.Fault(fmt::format("its draws can run out of {} perks", rarities[index].AnalyticsName()));
    }
  }
}

const Check kEveryDrawCanBeFilled([] {
  for (const std::string& name : Content::Instance().List("levels", ".yaml")) {
    Attempt([&] { CheckPools(LevelFile("levels/" + name), true); });
  }
  // As the tutorial, the first level has only the pools in its own file.
  CheckPools(LevelFile(Game().ReleasedChapters().front()->Levels().front()->ScenePath()), false);
});

}  // namespace
}  // namespace bk
