#include "level/camera/camera_controller.h"

#include <optional>
#include <tuple>

#include "combat/hero/player.h"
#include "engine/content/register.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "level/building/build_spot.h"
#include "level/hud/level_manager_ui.h"
#include "level/level_manager.h"
#include "level/scenery/level_outline_creator.h"
#include "level/waves/wave_manager.h"

namespace bk {

namespace {

/// Between the band of Start Night and what it keeps clear of, in world units: under a pixel at any day size.
constexpr float kClearance = 0.01F;
/// Far enough for a view to be stopped by the bounds.
constexpr float kBeyond = 1e4F;
/// How far the view may go from the town hall, in world units, rather than put a square unit of what a building may
/// grow into under Start Night.
constexpr float kDistancePerBuildingArea = 1;

/// How a view fares, the most important first.
struct ViewCost {
  /// The town hall's sign or its building at the top level goes beyond the view.
  bool hallCut = false;
  float signsCovered = 0;
  /// A band that lies over half of a picture holds its middle, and the middles of a building's looks, or of what shows
  /// of them, lie in the middle half of its reach, or of what shows of that.
  float middlesCovered = 0;
  /// What remains, traded against the distance from the town hall's own view.
  float rest = 0;

  bool operator<(const ViewCost& other) const {
    return std::tie(hallCut, signsCovered, middlesCovered, rest) <
           std::tie(other.hallCut, other.signsCovered, other.middlesCovered, other.rest);
  }
};

}  // namespace

REGISTER_TYPE(CameraController)

// The nearest of the views that fare best has, on each axis, the town hall's coordinate, a bound, or one at which the
// band just clears something or the hall just fits. So those are all the views that need to be tried.
Vec2 CameraController::DayViewOf(const BuildSpot& townHall, float size) const {
  const Vec2 screen = Screen::Size();
  const Vec2 view = Vec2(Screen::Aspect(), 1) * (2 * size);
  const Rect button = LevelManagerUI::Instance().StartWaveButton().Get<RectTransform>().WorldBounds();
  const Vec2 unitsPerPixel = view / screen;
  // About the middle of the view.
  const Rect band{(button.min - screen / 2.0F) * unitsPerPixel, (button.max - screen / 2.0F) * unitsPerPixel};

  std::vector<Rect> signs;
  std::vector<Rect> buildings;
  std::vector<float> xs;
  std::vector<float> ys;
  // The views at which the box just meets the band, or the view's edges when they are given for the band's.
  const auto addEdges = [&](const Rect& box, const Rect& edges) {
    xs.insert(xs.end(), {box.min.x - edges.max.x, box.max.x - edges.min.x});
    ys.insert(ys.end(), {box.min.y - edges.max.y, box.max.y - edges.min.y});
  };
  const Rect clearedBand{band.min - kClearance, band.max + kClearance};
  for (const BuildSpot* spot : World::FindAll<BuildSpot>()) {
    const Rect& sign = signs.emplace_back(spot->SignReach());
    const Rect& building = buildings.emplace_back(spot->BuildingReach());
    addEdges(sign, clearedBand);
    addEdges(building, clearedBand);
    addEdges(Rect::Around(building.Center(), building.Size() / 2.0F), clearedBand);
  }
  const Rect hallSign = townHall.SignReach();
  const Rect hallBuilding = townHall.BuildingReach();
  // Inside out, so that the hall just fits.
  const Rect inside{view / 2.0F - kClearance, -view / 2.0F + kClearance};
  addEdges(hallSign, inside);
  addEdges(hallBuilding, inside);
  const Vec2 hall = townHall.Position();
  xs.insert(xs.end(), {hall.x, hall.x - kBeyond, hall.x + kBeyond});
  ys.insert(ys.end(), {hall.y, hall.y - kBeyond, hall.y + kBeyond});

  const Vec2 home = GetPositionWithinBounds(hall, view);
  Vec2 best = home;
  std::optional<ViewCost> leastCost;
  for (const float x : xs) {
    for (const float y : ys) {
      const Vec2 at = GetPositionWithinBounds({x, y}, view);
      const Rect seen = Rect::Around(at, view);
      const Rect under{at + band.min, at + band.max};
      ViewCost cost{.hallCut = !seen.Contains(hallSign) || !seen.Contains(hallBuilding), .rest = Distance(at, home)};
      for (const Rect& sign : signs) cost.signsCovered += under.Intersection(sign).Area();
      for (const Rect& building : buildings) {
        cost.rest += kDistancePerBuildingArea * under.Intersection(building).Area();
        const Rect shown = building.Intersection(seen);
        if (shown.Area() > 0) {
          cost.middlesCovered += under.Intersection(Rect::Around(shown.Center(), shown.Size() / 2.0F)).Area();
        }
      }
      if (!leastCost || cost < *leastCost) {
        best = at;
        leastCost = cost;
      }
    }
  }
  return best;
}

Tween CameraController::MoveToPositionTween(Vec2 position, float seconds, Ease ease) {
  StopGliding();
  _move.Kill();
  _move =
      TweenProperty(*this, &CameraController::Position, &CameraController::SetPositionWithinBounds, position, seconds);
  return _move.WithEase(ease);
}

Rect CameraController::ViewableArea() const { return _levelOutlineCreator->Outline(); }

void CameraController::OnCreate() { ClaimInstance(); }

void CameraController::OnFirstFrame() {
  DraggableCamera::OnFirstFrame();
  WaveManager::Instance().OnWaveStarted.Subscribe(this, &CameraController::StopTouchInput);
}

void CameraController::OnFrame() {
  const WaveManager& waves = WaveManager::Instance();
  if (waves.WaveTransitionInProgress()) return;
  if (!waves.WaveInProgress()) {
    Glide();
  } else if (!LevelManagerUI::Instance().IsEnemiesInTownHallProximityButtonHeldDown()) {
    SetPositionWithinBounds(LevelManager::Instance().GetPlayer().Position());
  }
}

}  // namespace bk
