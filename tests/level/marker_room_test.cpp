// A marker of a spawn circle that lay over a building would take the taps meant for it. This goes through every level
// that ships, by day, with the markers of each of its nights.

#include <fmt/format.h>

#include "combat/troops/player_unit.h"
#include "core/levels/gold_rush_data.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvases.h"
#include "engine/ui/rect_transform.h"
#include "level/hud/level_manager_ui.h"
#include "level/hud/sub_wave_marker_ui.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

struct Extent {
  std::string what;
  Rect bounds;
};

class MarkerRoomTest : public LevelFixture {
 protected:
  /// With the tutorial's level as it ships.
  void SetUp() override { Boot(); }

  static Rect OnScreen(const Rect& world) {
    const Camera& camera = *Camera::Main();
    return {camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
  }

  /// Each picture that stands for a building, the hero or a troop that a tap picks, each sign and the hero's bubble, in
  /// pixels.
  static std::vector<Extent> WhatATapIsFor() {
    std::vector<Extent> extents;
    const auto addPictures = [&](Entity& root, const std::string& what) {
      for (const Sprite* sprite : root.FindAllInChildren<Sprite>(Hidden::Skip)) {
        if (sprite->IsRunning() && sprite->GetSortingLayer() == SortingLayer::Default) {
          extents.push_back({what, OnScreen(sprite->RestingBounds())});
        }
      }
    };
    for (Building* building : World::FindAll<Building>()) {
      addPictures(building->GetEntity(), building->GetEntity().Name());
    }
    addPictures(Hero().GetEntity(), "the hero");
    for (PlayerUnit* troop : World::FindAll<PlayerUnit>()) {
      if (troop->GetEntity().FindChild("TapArea")) addPictures(troop->GetEntity(), "a troop");
    }
    for (const Entity* post : Sight::FindAll("Sign/Post")) {
      extents.push_back({"a sign", OnScreen(post->Get<RectTransform>().WorldBounds())});
    }
    if (const Entity* bubble = Sight::Find("hero-bubble-marker")) {
      extents.push_back({"the hero's bubble", bubble->Get<RectTransform>().WorldBounds()});
    }
    return extents;
  }

  /// Puts up the markers of each night in turn, as the day before it would, and counts those that lie over something
  /// that a tap is for. Those have to let the tap through.
  int CountMarkersInTheWay(const std::string& situation) {
    int inTheWay = 0;
    for (std::size_t night = 0; night < Waves().Waves().size(); ++night) {
      for (SubWaveMarkerUI* marker : World::FindAll<SubWaveMarkerUI>()) marker->GetEntity().Destroy();
      Frames();
      for (const auto& subWave : Waves().Waves()[night].SubWaves()) {
        LevelManagerUI::Instance().SpawnSubWaveMarker(subWave);
      }
      RunFor(1);
      const std::vector<Extent> extents = WhatATapIsFor();
      for (const Entity* marker : Sight::FindAll("sub-wave-marker")) {
        for (const char* part : {"Badges", "Timer"}) {
          const Rect drawn = marker->FindChild(part)->Get<RectTransform>().WorldBounds();
          for (const auto& [what, bounds] : extents) {
            if (!drawn.Overlaps(bounds)) continue;
            ++inTheWay;
            const Vec2 both = (glm::max(drawn.min, bounds.min) + glm::min(drawn.max, bounds.max)) / 2.0F;
            EXPECT_FALSE(std::ranges::any_of(Canvases::Raycast(both),
                                             [&](const Entity* hit) {
                                               return hit->FindInParents<SubWaveMarkerUI>() ==
                                                      marker->Find<SubWaveMarkerUI>();
                                             }))
                << situation << ", night " << night + 1 << ": the " << part << " of a marker takes the taps of "
                << what;
          }
        }
      }
    }
    return inTheWay;
  }
};

TEST_F(MarkerRoomTest, ByDayAMarkerKeepsOffBuildingsSignsAndTheHeroOrLetsTheirTapsThrough) {
  std::vector<BaseLevelData*> levels;
  for (const ChapterData* chapter : Game().ReleasedChapters()) {
    levels.insert(levels.end(), chapter->Levels().begin(), chapter->Levels().end());
  }
  for (GoldRushLevelData* level : Game().GetGoldRushData().GoldRushLevels()) levels.push_back(level);

  for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768)}) {
    Screen::SetSize(size);
    for (BaseLevelData* level : levels) {
      Saves().ClearCurrentLevelSession();
      Game().LoadLevelScene(*level);
      Frames(2);
      ASSERT_EQ(Scenes::ActiveName(), level->ScenePath());
      const std::string name = fmt::format("{} at {}x{}", level->ScenePath(), size.x, size.y);
      BuildSpot& hall = Level().TownHallBuildSpot();
      while (hall.IsForSale()) hall.Buy(0);
      Frames();
      EXPECT_EQ(CountMarkersInTheWay(name + " with its signs up"), 0) << name;
      for (bool bought = true; bought;) {
        bought = false;
        for (BuildSpot* spot : World::FindAll<BuildSpot>()) {
          if (spot->IsForSale()) spot->Buy(0);
          bought = bought || spot->IsForSale();
        }
        Frames();
      }
      // The troops go to their posts first.
      RunFor(5);
      // So many buildings may leave no room on the screen.
      CountMarkersInTheWay(name + " all built");
    }
  }
}

}  // namespace
}  // namespace bk
