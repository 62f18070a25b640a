// Start Night stands at the foot of the screen, right of the middle, and a tap there starts the night. So in the day's
// view of the town hall nothing that a tap may be meant for lies under it: no sign, not half of what shows of a
// building, and not the hero. This goes through every level that ships, at each shape of screen, on the first day with
// the town hall built, with the town hall at its top and every sign up, and with every spot built.

#include <fmt/format.h>

#include "core/levels/gold_rush_data.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "level/camera/camera_controller.h"
#include "level/hud/level_manager_ui.h"
#include "powers/perks/perk_manager.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

/// 4:3, 16:9, the two widest phones, and a phone held upright.
constexpr glm::ivec2 kScreens[] = {{1024, 768}, {1280, 720}, {2400, 1080}, {2520, 1080}, {720, 1280}};

/// What a sign may have under the button's edge, in pixels.
constexpr float kSliver = 1;

class TownHallViewTest : public LevelFixture {
 protected:
  /// With the levels' own scenes, the tutorial's as well.
  void SetUp() override { Boot(); }

  /// In pixels, for a camera at that place with the present size.
  static Rect OnScreen(const Rect& world, Vec2 cameraAt) {
    const Camera& camera = *Camera::Main();
    const Vec2 view = camera.ViewSize();
    const auto toScreen = [&](Vec2 point) { return ((point - cameraAt) / view + 0.5F) * Screen::Size(); };
    return {toScreen(world.min), toScreen(world.max)};
  }
  static Rect OnScreen(const Rect& world) { return OnScreen(world, Camera::Main()->Position()); }

  static Rect StartNight() { return LevelManagerUI::Instance().StartWaveButton().Get<RectTransform>().WorldBounds(); }

  /// The box of the pictures that stand for it, as MarkerRoomTest takes them.
  static std::optional<Rect> Pictures(Entity& root) {
    std::optional<Rect> all;
    for (const Sprite* sprite : root.FindAllInChildren<Sprite>(Hidden::Skip)) {
      if (!sprite->IsRunning() || sprite->GetSortingLayer() != SortingLayer::Default) continue;
      const Rect bounds = sprite->RestingBounds();
      all = all ? all->Union(bounds) : bounds;
    }
    return all;
  }

  static std::vector<Rect> Signs() {
    std::vector<Rect> signs;
    for (const Entity* post : Sight::FindAll("Sign/Post")) signs.push_back(post->Get<RectTransform>().WorldBounds());
    return signs;
  }

  /// Counts the signs and buildings that it looked at, so that a sweep that sees nothing fails.
  int ExpectClearOfStartNight(const std::string& situation) {
    EXPECT_TRUE(LevelManagerUI::Instance().StartWaveButton().IsActive()) << situation;
    const Rect button = StartNight();
    const Rect screen{Vec2(0), Screen::Size()};
    int seen = 0;
    for (const Rect& sign : Signs()) {
      const Rect drawn = OnScreen(sign);
      const Rect under = drawn.Intersection(button);
      const float shown = drawn.Intersection(screen).Area();
      if (shown > 0) ++seen;
      EXPECT_FALSE(under.Size().x > kSliver && under.Size().y > kSliver)
          << situation << ": Start Night lies over " << std::lround(100 * under.Area() / shown)
          << "% of what shows of the sign at (" << sign.Center().x << ", " << sign.min.y << ")";
    }
    for (Building* building : World::FindAll<Building>()) {
      const std::optional<Rect> pictures = Pictures(building->GetEntity());
      if (!pictures) continue;
      const Rect shown = OnScreen(*pictures).Intersection(screen);
      if (shown.Area() <= 0) continue;
      ++seen;
      const float covered = shown.Intersection(button).Area() / shown.Area();
      EXPECT_LT(covered, 0.5F) << situation << ": Start Night lies over " << std::lround(100 * covered)
                               << "% of what shows of the " << building->GetEntity().Name() << " at ("
                               << building->Position().x << ", " << building->Position().y << ")";
    }
    // He waits beside the hall by day, and a new player once found him under the button.
    if (const std::optional<Rect> hero = Pictures(Hero().GetEntity())) {
      const Rect under = OnScreen(*hero).Intersection(button);
      EXPECT_FALSE(under.Size().x > kSliver && under.Size().y > kSliver) << situation << ": Start Night hides the hero";
    }
    return seen;
  }

  /// Somewhere within the day camera's bounds each sign lies wholly clear of the button.
  static void ExpectEachSignCanBePannedClear(const std::string& situation) {
    CameraController& camera = CameraController::Instance();
    const Rect button = StartNight();
    for (const Rect& sign : Signs()) {
      bool clear = false;
      for (float dx = -12; dx <= 12 && !clear; dx += 1.5F) {
        for (float dy = -8; dy <= 8 && !clear; dy += 1) {
          const Rect drawn = OnScreen(sign, camera.GetPositionWithinBounds(sign.Center() + Vec2(dx, dy)));
          clear = !drawn.Overlaps(button);
        }
      }
      EXPECT_TRUE(clear) << situation << ": the sign at (" << sign.Center().x << ", " << sign.min.y
                         << ") can't be panned clear of Start Night";
    }
  }
};

TEST_F(TownHallViewTest, TheTownHallsViewKeepsEverySignAndBuildingClearOfStartNight) {
  Game().SetLevelReachedIndex(1);
  std::vector<BaseLevelData*> levels;
  for (const ChapterData* chapter : Game().ReleasedChapters()) {
    levels.insert(levels.end(), chapter->Levels().begin(), chapter->Levels().end());
  }
  for (GoldRushLevelData* level : Game().GetGoldRushData().GoldRushLevels()) levels.push_back(level);

  for (const glm::ivec2 size : kScreens) {
    Screen::SetSize(size);
    for (BaseLevelData* level : levels) {
      Saves().ClearCurrentLevelSession();
      Game().LoadLevelScene(*level);
      Frames(2);
      ASSERT_EQ(Scenes::ActiveName(), level->ScenePath());
      const std::string name = fmt::format("{} at {}x{}", level->ScenePath(), size.x, size.y);
      // The first night's cards come before the town hall and the button.
      if (const auto& cards = PerkManager::Instance().CurrentDrawnPerkDatas(); !cards.empty()) {
        PerkManager::Instance().OnClickSelectPerk(*cards.front());
        Frames();
      }
      const Vec2 view = Camera::Main()->Position();

      BuildSpot& hall = Level().TownHallBuildSpot();
      hall.Buy(0);
      Frames();
      EXPECT_GT(ExpectClearOfStartNight(name + " on the first day"), 1);

      while (hall.IsForSale()) hall.Buy(0);
      Frames();
      EXPECT_GT(ExpectClearOfStartNight(name + " with the town hall at its top"), 1);
      ExpectEachSignCanBePannedClear(name);

      for (bool bought = true; bought;) {
        bought = false;
        for (BuildSpot* spot : World::FindAll<BuildSpot>()) {
          if (spot->IsForSale()) spot->Buy(0);
          bought = bought || spot->IsForSale();
        }
      }
      Frames();
      EXPECT_GT(ExpectClearOfStartNight(name + " all built"), 1);
      EXPECT_EQ(Camera::Main()->Position(), view) << name << ": the view moved as the town grew";
      EXPECT_EQ(Level().TownHallView(), view) << name << ": a tap on the hall, or the dawn, would show another";
    }
  }
}

}  // namespace
}  // namespace bk
