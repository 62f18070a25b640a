// Markers of spawn circles have to tell what comes from where without hiding each other, and a marker that lay over a
// building would take the taps meant for it. This goes through every level that ships, by day, with the markers of each
// of its nights, in the town hall's view and from each entrance.

#include <fmt/format.h>

#include <map>

#include "combat/troops/player_unit.h"
#include "core/levels/gold_rush_data.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"
#include "engine/ui/rect_transform.h"
#include "level/camera/camera_controller.h"
#include "level/hud/level_manager_ui.h"
#include "level/hud/player_bubble_marker_ui.h"
#include "level/hud/sub_wave_marker_ui.h"
#include "level/waves/sub_wave_spawn_point.h"
#include "level/waves/wave.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

struct Extent {
  std::string what;
  Rect bounds;
};

/// One marker as the player sees it.
struct SeenMarker {
  Entity* marker;
  Vec2 circle;
};

class MarkerRoomTest : public LevelFixture {
 protected:
  /// With the tutorial's level as it ships.
  void SetUp() override { Boot(); }

  static Rect OnScreen(const Rect& world) {
    const Camera& camera = *Camera::Main();
    return {camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
  }

  static Rect BoundsOf(const Entity& marker, const char* part) {
    return marker.FindChild(part)->Get<RectTransform>().WorldBounds();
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

  /// A marker may lie over something that a tap is for only where it has no room, and then it lets the tap through.
  static void ExpectTapsThrough(const std::string& situation, const std::vector<SeenMarker>& markers) {
    const std::vector<Extent> extents = WhatATapIsFor();
    for (const auto& [marker, circle] : markers) {
      for (const char* part : {"Badges", "Timer"}) {
        const Rect drawn = BoundsOf(*marker, part);
        for (const auto& [what, bounds] : extents) {
          if (!drawn.Overlaps(bounds)) continue;
          const Vec2 both = (glm::max(drawn.min, bounds.min) + glm::min(drawn.max, bounds.max)) / 2.0F;
          EXPECT_FALSE(std::ranges::any_of(Canvases::Raycast(both),
                                           [&](const Entity* hit) {
                                             return hit->FindInParents<SubWaveMarkerUI>() ==
                                                    marker->Find<SubWaveMarkerUI>();
                                           }))
              << situation << ": the " << part << " of a marker takes the taps of " << what;
        }
      }
    }
  }

  /// No marker hides the badges or the timer of another, not even with its pointer, and no bubble of the hero or of a
  /// troop lies over them.
  static void ExpectApart(const std::string& situation, const std::vector<SeenMarker>& markers) {
    for (const PlayerBubbleMarkerUI* bubble : World::FindAll<PlayerBubbleMarkerUI>()) {
      if (!bubble->GetEntity().IsActive()) continue;
      const Rect drawn = bubble->Get<RectTransform>().WorldBounds();
      for (const SeenMarker& one : markers) {
        for (const char* hidden : {"Badges", "Timer"}) {
          EXPECT_FALSE(drawn.Overlaps(BoundsOf(*one.marker, hidden)))
              << situation << ": the bubble at " << Sight::Read(bubble->GetEntity()) << " covers the " << hidden
              << " of the marker at " << Sight::Read(*one.marker);
        }
      }
    }
    for (const SeenMarker& one : markers) {
      for (const SeenMarker& other : markers) {
        if (one.marker == other.marker) continue;
        for (const char* part : {"Badges", "Timer", "Pointer"}) {
          if (!one.marker->FindChild(part)->IsActive()) continue;
          for (const char* hidden : {"Badges", "Timer"}) {
            EXPECT_FALSE(BoundsOf(*one.marker, part).Overlaps(BoundsOf(*other.marker, hidden)))
                << situation << ": the " << part << " of the marker at " << Sight::Read(*one.marker) << " covers the "
                << hidden << " of the one at " << Sight::Read(*other.marker);
          }
        }
      }
    }
  }

  /// A marker stands where its circle lies on the screen, or at the edge, no nearer to it than its own size. Those of
  /// one circle go side by side, and so do those of circles that meet the screen at about the same place. So along each
  /// axis a marker stands no farther off than those others reach end to end, and two marker heights more for stepping
  /// aside.
  static void ExpectNearTheirCircles(const std::string& situation, const std::vector<SeenMarker>& markers) {
    for (const SeenMarker& one : markers) {
      const Rect bounds = one.marker->Get<RectTransform>().WorldBounds();
      const Vec2 margin = bounds.Size();
      const Vec2 point = Camera::Main()->WorldToScreen(one.circle);
      const Vec2 edgePoint = glm::clamp(point, margin, Screen::Size() - margin);
      Vec2 reach(2 * margin.y);
      for (const SeenMarker& other : markers) {
        const Vec2 otherMargin = other.marker->Get<RectTransform>().WorldBounds().Size();
        const Vec2 otherEdgePoint =
            glm::clamp(Camera::Main()->WorldToScreen(other.circle), otherMargin, Screen::Size() - otherMargin);
        const Vec2 apart = glm::abs(otherEdgePoint - edgePoint);
        const bool sameCircle = other.circle == one.circle;
        if (other.marker != one.marker && (sameCircle || (apart.x < margin.x && apart.y < margin.y))) {
          reach += otherMargin;
        }
      }
      const Vec2 off = glm::abs(bounds.Center() - edgePoint);
      EXPECT_TRUE(off.x <= reach.x && off.y <= reach.y)
          << situation << ": the marker at " << Sight::Read(*one.marker) << " stands " << off.x / Canvas::ScreenScale()
          << " x " << off.y / Canvas::ScreenScale() << " units away from where its circle meets the screen, not within "
          << reach.x / Canvas::ScreenScale() << " x " << reach.y / Canvas::ScreenScale();
    }
  }

  /// Each marker lies wholly on the screen with its pointer, which shows where its enemies come from.
  static void ExpectOnTheScreen(const std::string& situation, const std::vector<SeenMarker>& markers) {
    const Rect screen{Vec2(-0.01F), Screen::Size() + 0.01F};
    for (const SeenMarker& one : markers) {
      for (const char* part : {"Badges", "Timer", "Pointer"}) {
        if (!one.marker->FindChild(part)->IsActive()) continue;
        const Rect bounds = BoundsOf(*one.marker, part);
        EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max))
            << situation << ": the " << part << " of the marker at " << Sight::Read(*one.marker)
            << " goes off the screen";
      }
    }
  }

  /// Puts up the markers of each night in turn, as the day before it would, and looks at them in the town hall's view
  /// and from each entrance.
  void LookAtEachNight(const std::string& situation) {
    CameraController& camera = CameraController::Instance();
    std::vector<std::pair<std::string, Vec2>> views{{"in the town hall's view", camera.Position()}};
    for (const SubWaveSpawnPoint* circle : World::FindAll<SubWaveSpawnPoint>()) {
      const Vec2 at = circle->Position();
      views.emplace_back(fmt::format("from the entrance at ({}, {})", at.x, at.y), at);
    }
    for (std::size_t night = 0; night < Waves().Waves().size(); ++night) {
      for (SubWaveMarkerUI* marker : World::FindAll<SubWaveMarkerUI>()) marker->GetEntity().Destroy();
      Frames();
      std::map<const SubWaveMarkerUI*, Vec2> circles;
      for (const auto& subWave : Waves().Waves()[night].SubWaves()) {
        circles[&LevelManagerUI::Instance().SpawnSubWaveMarker(subWave)] = subWave->SpawnPoint().Position();
      }
      for (const auto& [view, at] : views) {
        camera.SetPositionWithinBounds(at);
        RunFor(1);
        std::vector<SeenMarker> markers;
        for (Entity* marker : Sight::FindAll("sub-wave-marker")) {
          markers.push_back({marker, circles.at(marker->Find<SubWaveMarkerUI>())});
        }
        const std::string what = fmt::format("{}, night {}, {}", situation, night + 1, view);
        ExpectTapsThrough(what, markers);
        ExpectApart(what, markers);
        ExpectNearTheirCircles(what, markers);
        ExpectOnTheScreen(what, markers);
      }
      camera.SetPositionWithinBounds(views[0].second);
    }
  }
};

TEST_F(MarkerRoomTest, ByDayMarkersStandApartNearTheirEntrancesAndLetTapsThroughToWhatTheyLieOver) {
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
      LookAtEachNight(name + " with its signs up");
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
      LookAtEachNight(name + " all built");
    }
  }
}

}  // namespace
}  // namespace bk
