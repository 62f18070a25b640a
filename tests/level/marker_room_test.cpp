// Markers of spawn circles have to tell what comes from where without hiding each other, and a marker that lay over a
// building would take the taps meant for it. This goes through every level that ships, by day, with the markers of each
// of its nights, on every shape of screen from a tablet's to the longest phone's and one held upright, in the town
// hall's view, from each entrance, and panned from the town hall half a screen, a screen and more each way.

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
#include "level/hud/keep_clear.h"
#include "level/hud/level_manager_ui.h"
#include "level/hud/player_bubble_marker_ui.h"
#include "level/hud/screen_pin.h"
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
  float radius;
};

/// 4:3, 16:9, 20:9 and 21:9, and a phone held upright.
constexpr glm::ivec2 kShapes[] = {{1024, 768}, {1280, 720}, {2400, 1080}, {2520, 1080}, {720, 1280}};

/// With its signs up, or with all built.
struct Look {
  glm::ivec2 shape;
  bool allBuilt;
};

class MarkerRoomTest : public LevelFixture, public testing::WithParamInterface<Look> {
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
    for (const auto& [marker, circle, radius] : markers) {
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

  /// Across which of the screen's edges, for a point beyond them, the way to it from a middle on the screen goes out.
  static int EdgeAxis(Vec2 point, Vec2 middle) {
    const Vec2 screen = Screen::Size();
    int axis = 0;
    float soonest = kInfinity;
    for (const int each : {0, 1}) {
      const float edge = point[each] < 0 ? 0 : point[each] > screen[each] ? screen[each] : -1;
      if (edge < 0) continue;
      const float share = (edge - middle[each]) / (point[each] - middle[each]);
      if (share < soonest) {
        soonest = share;
        axis = each;
      }
    }
    return axis;
  }

  /// A marker stands where its circle lies on the screen, or at the edge, no nearer to it than its own size. Those of
  /// one circle go side by side, and so do those of circles that meet the screen at about the same place. So along each
  /// axis a marker stands no farther off than those others reach end to end, and two marker heights more for stepping
  /// aside, and as far again as the other markers, bubbles and controls between take, with the gaps too narrow for it.
  static void ExpectNearTheirCircles(const std::string& situation, const std::vector<SeenMarker>& markers) {
    for (const SeenMarker& one : markers) {
      const Rect bounds = one.marker->Get<RectTransform>().WorldBounds();
      const Vec2 margin = bounds.Size();
      const Vec2 point = Camera::Main()->WorldToScreen(one.circle);
      const Vec2 edgePoint = glm::clamp(point, margin, Screen::Size() - margin);
      Vec2 reach(2 * margin.y);
      std::vector<Rect> passed;
      for (const SeenMarker& other : markers) {
        const Vec2 otherMargin = other.marker->Get<RectTransform>().WorldBounds().Size();
        const Vec2 otherEdgePoint =
            glm::clamp(Camera::Main()->WorldToScreen(other.circle), otherMargin, Screen::Size() - otherMargin);
        const Vec2 apart = glm::abs(otherEdgePoint - edgePoint);
        const bool sameCircle = other.circle == one.circle;
        if (other.marker != one.marker && (sameCircle || (apart.x < margin.x && apart.y < margin.y))) {
          // And the gap of a row, as the template has it, which leaves their pointers room.
          reach += otherMargin + (sameCircle ? 18 * Canvas::ScreenScale() : 0);
        } else if (other.marker != one.marker) {
          passed.push_back(other.marker->Get<RectTransform>().WorldBounds());
        }
      }
      // It goes past the markers, bubbles and controls that stand between: along the edge that its circle lies beyond,
      // or either way from a circle on the screen.
      for (const KeepClear* other : World::FindAll<KeepClear>()) {
        const auto* rect = other->Find<RectTransform>();
        if (other->IsRunning() && rect && rect->FindInParents<Canvas>()->IsScreenSpace() &&
            !other->Find<SubWaveMarkerUI>()) {
          passed.push_back(other->ScreenBounds());
        }
      }
      const bool beyond = !Rect{Vec2(0), Screen::Size()}.Contains(point);
      const Vec2 middle = bounds.Center();
      for (const int along : {0, 1}) {
        const int across = 1 - along;
        if (beyond && along == EdgeAxis(point, middle)) continue;
        const float from = std::min(edgePoint[along], middle[along]);
        const float to = std::max(edgePoint[along], middle[along]);
        const float half = bounds.Size()[across] / 2;
        const float low = beyond ? bounds.min[across] : std::min(edgePoint[across], middle[across]) - half;
        const float high = beyond ? bounds.max[across] : std::max(edgePoint[across], middle[across]) + half;
        std::vector<std::pair<float, float>> taken;
        for (const Rect& other : passed) {
          if (other.max[along] > from && other.min[along] < to && other.max[across] > low && other.min[across] < high) {
            taken.emplace_back(std::max(from, other.min[along]), std::min(to, other.max[along]));
          }
        }
        // What they take, and the gaps between them that are too narrow for it.
        std::ranges::sort(taken);
        const float narrow = one.marker->Get<KeepClear>().ScreenBounds().Size()[along] + 2;
        float end = from;
        for (const auto& [start, stop] : taken) {
          if (stop <= end) continue;
          reach[along] += stop - std::max(start, end) + (start > end && start - end < narrow ? start - end : 0);
          end = stop;
        }
        if (end > from && to - end < narrow) reach[along] += to - end;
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

  /// No marker lies over the spawn circle of another group that is on the screen, though the circle isn't drawn: the
  /// marker of that group would have to stand away from it.
  static void ExpectOffOtherCircles(const std::string& situation, const std::vector<SeenMarker>& markers) {
    const Camera& camera = *Camera::Main();
    const Rect screen{Vec2(0), Screen::Size()};
    for (const SeenMarker& other : markers) {
      const Vec2 centre = camera.WorldToScreen(other.circle);
      const float radius = camera.WorldToScreen(other.circle + Vec2(other.radius, 0)).x - centre.x;
      if (Distance(glm::clamp(centre, screen.min, screen.max), centre) >= radius) continue;
      for (const SeenMarker& one : markers) {
        if (one.circle == other.circle) continue;
        for (const char* part : {"Badges", "Timer"}) {
          const Rect bounds = BoundsOf(*one.marker, part);
          EXPECT_GE(Distance(glm::clamp(centre, bounds.min, bounds.max), centre), radius)
              << situation << ": the " << part << " of the marker at " << Sight::Read(*one.marker)
              << " lies over the spawn circle at (" << other.circle.x << ", " << other.circle.y << ")";
        }
      }
    }
  }

  /// The marker of a circle beyond the screen stands by the edge that its pointer points through, no farther in than
  /// one and a half of its heights, or its own size where that is more, unless the markers, the bubbles and the
  /// controls leave it no room there at all, which is logged; and its pointer points at the circle.
  static void ExpectByTheirEdges(const std::string& situation, const std::vector<SeenMarker>& markers) {
    const Vec2 screen = Screen::Size();
    for (const SeenMarker& one : markers) {
      const Vec2 point = Camera::Main()->WorldToScreen(one.circle);
      if (Rect{Vec2(0), screen}.Contains(point)) continue;
      const Rect bounds = one.marker->Get<RectTransform>().WorldBounds();
      const Vec2 middle = bounds.Center();
      const int axis = EdgeAxis(point, middle);
      const auto depthOf = [&](int each) { return point[each] < 0 ? middle[each] : screen[each] - middle[each]; };
      const auto mostOf = [&](int each) { return std::max(1.5F * bounds.Size().y, bounds.Size()[each]); };
      const float depth = depthOf(axis);
      const float most = mostOf(axis);
      // For a circle beyond a corner, the way may go out by either edge of it, as the marker slides along the other.
      const int other = 1 - axis;
      const bool byTheOther =
          (point[other] < 0 || point[other] > screen[other]) && depthOf(other) <= mostOf(other) + 0.5F;
      if (depth > most + 0.5F && !byTheOther) {
        const std::string where =
            fmt::format("{}: the marker at {} stands {} of its heights in from the {} edge that it points through",
                        situation, Sight::Read(*one.marker), depth / bounds.Size().y,
                        axis == 0 ? (point.x < 0 ? "left" : "right") : (point.y < 0 ? "lower" : "upper"));
        // Only where the markers, the bubbles and the controls leave it no room by that edge.
        const std::optional<Vec2> room = RoomByTheEdge(one, axis, point[axis] < 0, most, markers);
        EXPECT_FALSE(room) << where << ", though it has room at " << room->x << ", " << room->y;
        if (!room) fmt::print("With no room by its edge, {}\n", where);
      }
      const Entity& pointer = *one.marker->FindChild("Pointer");
      ASSERT_TRUE(pointer.IsActive()) << situation << ": the marker at " << Sight::Read(*one.marker);
      const Vec2 towards = Normalized(point - pointer.Position());
      EXPECT_GT(glm::dot(pointer.GetRotation().Right(), towards), DirectionOf(20).x)
          << situation << ": the pointer of the marker at " << Sight::Read(*one.marker)
          << " doesn't point at its circle";
    }
  }

  /// A free place for the marker, in pixels, whose middle is no deeper than that from the edge: free of the other
  /// markers, the bubbles, the controls and the circles of the other markers.
  static std::optional<Vec2> RoomByTheEdge(const SeenMarker& one, int axis, bool low, float most,
                                           const std::vector<SeenMarker>& markers) {
    const Camera& camera = *Camera::Main();
    const Entity& marker = *one.marker;
    const KeepClear& own = marker.Get<KeepClear>();
    std::vector<Rect> taken;
    for (const KeepClear* other : World::FindAll<KeepClear>()) {
      const auto* rect = other->Find<RectTransform>();
      if (other != &own && other->IsRunning() && rect && rect->FindInParents<Canvas>()->IsScreenSpace()) {
        taken.push_back(other->ScreenBounds());
      }
    }
    for (const SeenMarker& other : markers) {
      if (other.circle == one.circle) continue;
      const Rect square = Rect::Around(other.circle, Vec2(2 * other.radius));
      taken.push_back({camera.WorldToScreen(square.min), camera.WorldToScreen(square.max)});
    }
    const Rect drawn = own.ScreenBounds();
    const Vec2 middle = marker.Get<RectTransform>().WorldBounds().Center();
    // Its pointer, which goes round it as far as its template says, stays on the screen.
    const float pointerHalf = Length(marker.FindChild("Pointer")->Get<RectTransform>().Size()) / 2;
    const Vec2 size = marker.Get<RectTransform>().WorldBounds().Size() / Canvas::ScreenScale();
    const Vec2 half =
        glm::max(size / 2.0F, Vec2(std::max(size.x / 2, 24.0F), 33) + pointerHalf) * Canvas::ScreenScale();
    const Vec2 screen = Screen::Size();
    const float step = 2 * Canvas::ScreenScale();
    for (float depth = half[axis]; depth <= most; depth += step) {
      for (float along = half[1 - axis]; along <= screen[1 - axis] - half[1 - axis]; along += step) {
        Vec2 centre;
        centre[axis] = low ? depth : screen[axis] - depth;
        centre[1 - axis] = along;
        const Rect place{drawn.min + centre - middle, drawn.max + centre - middle};
        // With a pixel or two to spare, as the marker keeps.
        const Rect spare{place.min - 2.0F, place.max + 2.0F};
        if (std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(spare); })) return centre;
      }
    }
    return std::nullopt;
  }

  /// The town hall's view, the views from each entrance, and those that a player pans to from the town hall: half a
  /// screen, a screen and one and a half each way, as far as the level goes.
  static std::vector<std::pair<std::string, Vec2>> Views() {
    CameraController& camera = CameraController::Instance();
    const Vec2 hall = camera.Position();
    std::vector<std::pair<std::string, Vec2>> views{{"in the town hall's view", hall}};
    for (const SubWaveSpawnPoint* circle : World::FindAll<SubWaveSpawnPoint>()) {
      const Vec2 at = circle->Position();
      views.emplace_back(fmt::format("from the entrance at ({}, {})", at.x, at.y), at);
    }
    const std::pair<const char*, Vec2> ways[] = {
        {"north", {0, 1}},  {"north-east", {1, 1}},   {"east", {1, 0}},  {"south-east", {1, -1}},
        {"south", {0, -1}}, {"south-west", {-1, -1}}, {"west", {-1, 0}}, {"north-west", {-1, 1}}};
    const Vec2 screen = Camera::Main()->ViewSize();
    for (const float screens : {0.5F, 1.0F, 1.5F}) {
      for (const auto& [way, step] : ways) {
        const Vec2 at = camera.GetPositionWithinBounds(hall + step * screen * screens);
        if (std::ranges::any_of(views, [&](const auto& view) {
              return Distance(camera.GetPositionWithinBounds(view.second), at) < 0.01F;
            })) {
          continue;
        }
        views.emplace_back(fmt::format("panned {} screens {}", screens, way), at);
      }
    }
    return views;
  }

  /// Until the markers have stood still for a few frames, which after a jump of the view can take a second or two. The
  /// frames are long ones, as on a slow phone, which makes the sweep quicker.
  void Settle() {
    std::vector<Vec2> before;
    for (int frame = 0, still = 0; frame < 80 && still < 3; ++frame) {
      Frames(1, 1.0 / 20);
      std::vector<Vec2> now;
      for (const ScreenPin* pin : World::FindAll<ScreenPin>()) now.push_back(pin->Position());
      still = now == before ? still + 1 : 0;
      before = std::move(now);
    }
  }

  /// Puts up the markers of each night in turn, as the day before it would, and looks at them from each view.
  void LookAtEachNight(const std::string& situation) {
    CameraController& camera = CameraController::Instance();
    const std::vector<std::pair<std::string, Vec2>> views = Views();
    for (std::size_t night = 0; night < Waves().Waves().size(); ++night) {
      for (SubWaveMarkerUI* marker : World::FindAll<SubWaveMarkerUI>()) marker->GetEntity().Destroy();
      Frames();
      std::map<const SubWaveMarkerUI*, const SubWaveSpawnPoint*> circles;
      for (const auto& subWave : Waves().Waves()[night].SubWaves()) {
        circles[&LevelManagerUI::Instance().SpawnSubWaveMarker(subWave)] = &subWave->SpawnPoint();
      }
      for (const auto& [view, at] : views) {
        camera.SetPositionWithinBounds(at);
        Settle();
        std::vector<SeenMarker> markers;
        for (Entity* marker : Sight::FindAll("sub-wave-marker")) {
          const SubWaveSpawnPoint& circle = *circles.at(marker->Find<SubWaveMarkerUI>());
          markers.push_back({marker, circle.Centre(), circle.Radius()});
        }
        const std::string what = fmt::format("{}, night {}, {}", situation, night + 1, view);
        ExpectTapsThrough(what, markers);
        ExpectApart(what, markers);
        ExpectNearTheirCircles(what, markers);
        ExpectOnTheScreen(what, markers);
        ExpectOffOtherCircles(what, markers);
        ExpectByTheirEdges(what, markers);
      }
      camera.SetPositionWithinBounds(views[0].second);
    }
  }
};

TEST_P(MarkerRoomTest, ByDayMarkersStandApartNearTheirEntrancesAndLetTapsThroughToWhatTheyLieOver) {
  std::vector<BaseLevelData*> levels;
  for (const ChapterData* chapter : Game().ReleasedChapters()) {
    levels.insert(levels.end(), chapter->Levels().begin(), chapter->Levels().end());
  }
  for (GoldRushLevelData* level : Game().GetGoldRushData().GoldRushLevels()) levels.push_back(level);

  const auto [shape, allBuilt] = GetParam();
  Screen::SetSize(shape);
  for (BaseLevelData* level : levels) {
    Saves().ClearCurrentLevelSession();
    Game().LoadLevelScene(*level);
    Frames(2);
    ASSERT_EQ(Scenes::ActiveName(), level->ScenePath());
    const std::string name = fmt::format("{} at {}x{}", level->ScenePath(), shape.x, shape.y);
    BuildSpot& hall = Level().TownHallBuildSpot();
    while (hall.IsForSale()) hall.Buy(0);
    Frames();
    if (!allBuilt) {
      LookAtEachNight(name + " with its signs up");
      continue;
    }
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

std::vector<Look> EachLook() {
  std::vector<Look> looks;
  for (const glm::ivec2 shape : kShapes) {
    for (const bool allBuilt : {false, true}) looks.push_back({shape, allBuilt});
  }
  return looks;
}

// One case to a shape and a state, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(, MarkerRoomTest, testing::ValuesIn(EachLook()), [](const auto& look) {
  return fmt::format("{}x{}{}", look.param.shape.x, look.param.shape.y, look.param.allBuilt ? "AllBuilt" : "SignsUp");
});

}  // namespace
}  // namespace bk
