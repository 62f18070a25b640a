/*
 * Plays the game at random through the same input events a person would cause. On about a quarter
 * of the frames it picks a deed, which may put down fingers; these are then moved or lifted on
 * every frame before the game advances. Press counts steer it towards controls it has seldom
 * touched. The trail of latest deeds explains a failure, and the phases and controls reached show
 * how far it got.
 */
#include "robustness/monkey.h"

#include "combat/hero/player.h"
#include "combat/troops/player_unit.h"
#include "common/bot/phase.h"
#include "common/headless_game.h"
#include "common/sight.h"
#include "core/state/game_manager.h"
#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"
#include "level/building/build_spot.h"
#include "level/level_manager.h"
#include "online/level/online_level_data.h"
#include "platform/log.h"

namespace bk {
namespace {

using platform::FingerEvent;

constexpr std::size_t kMostFingers = 5;
constexpr std::size_t kTrailLength = 30;
/// The first four are what the game is made for; a window can be pulled into the others.
constexpr std::array<glm::ivec2, 8> kShapes{
    {{1280, 720}, {1024, 768}, {2520, 1080}, {640, 360}, {720, 1280}, {3000, 200}, {90, 900}, {1, 1}}};
constexpr int kProperShapes = 4;
// Besides plain names: a blank, markup, format placeholders, letters beyond ASCII, and bytes that
// aren't valid UTF-8.
constexpr std::array kWords{"Ada", "x7", " ", "<color=#f00>", "{0}%s", "größer", "名前", "\xff\xc0"};

std::string Place() {
  const LevelManager* level = LevelManager::TryInstance();
  // Asked before the ranked check, so a tutorial is reported as such whatever level is selected.
  // Without a level, the scene's name is used.
  if (level && level->IsTutorial()) return "tutorial";
  return level && As<OnlineLevelData>(GameManager::Instance().SelectedLevel) ? "ranked" : Scenes::ActiveName();
}

bool IsAffordable(const BuildSpot* spot) {
  // The null test comes first, as callers pass the result of a cast, and the money can be asked
  // only while a level exists.
  if (!spot || spot->BuildCost() > LevelManager::Instance().Money()) return false;
  return spot->IsForSale();
}

}  // namespace

void Monkey::Play(HeadlessGame& game, int frames, const std::function<void()>& afterFrame) {
  for (int left = frames; left > 0; --left) {
    if (Below(4) == 0) Act();
    if (left == 1) {
      // On the last frame every finger is due to lift and the window gets a proper shape, so the
      // game is left usable. It follows Act, to catch fingers put down in this very frame.
      for (Touch& touch : _touches) touch.framesLeft = 0;
      Resize(false);
    }
    MoveFingers();
    // One frame in a hundred lasts a whole second, as after a stall; the others are split evenly
    // between 60 and 20 per second.
    game.Frame(Below(100) == 0 ? 1 : Below(2) == 0 ? 1.0 / 60 : 1.0 / 20);
    _phasesByScene[Place()].insert(bot::NameOf(bot::CurrentPhase()));
    afterFrame();
  }
}

void Monkey::Act() {
  // The thresholds are running totals: 35 in 100 press one control, the next 12 press two or three
  // together, and so on down to 2 for resizing.
  const int roll = Below(100);
  if (roll < 35) {
    PressControls(1, Below(3));
  } else if (roll < 47) {
    PressControls(2 + Below(2), Below(3));
  } else if (roll < 53) {
    // Held while other things happen, and let go over whatever is there by then.
    PressControls(1, Below(40));
  } else if (roll < 61) {
    Note("taps the same place again");
    Press(_lastPoint, Below(2));
  } else if (roll < 77) {
    TapWorldThing();
  } else if (roll < 84) {
    Note("taps anywhere");
    Press(Anywhere(), Below(3));
  } else if (roll < 94) {
    Note("drags");
    // At most a 25th of the screen's height per frame, 28.8 pixels at 720.
    const Vec2 perFrame = _random.InsideUnitCircle() * Screen::Height() / 25.0F;
    const Vec2 from = Anywhere();
    Press(from, Below(40), perFrame);
  } else if (roll < 98) {
    Type();
  } else {
    Resize(Below(3) == 0);
  }
}

void Monkey::PressControls(int count, int frames) {
  std::vector<Control*> controls = Sight::ReachableControls();
  for (; count > 0 && !controls.empty(); --count) {
    std::vector<float> boredom;
    for (const Control* control : controls) {
      const auto presses = _presses.find(control->GetEntity().Path());
      // A random number times one more than the presses so far, and the lowest wins. A control
      // pressed nine times draws from 0 to 10, a new one from 0 to 1, so new ones mostly win but
      // none is shut out.
      boredom.push_back(_random.Range(0, 1) * static_cast<float>(presses == _presses.end() ? 1 : 1 + presses->second));
    }
    const auto pick = controls.begin() + (std::ranges::min_element(boredom) - boredom.begin());
    Entity& entity = (*pick)->GetEntity();
    // Taken off the list so that several fingers land on different controls.
    controls.erase(pick);
    // Pausing and leaving would otherwise cut every level short.
    _presses[entity.Path()] += entity.Name() == "Leave" || entity.Name() == "Restart" ? 20 : 1;
    Note(fmt::format("holds {} for {} frames", entity.Path(), frames));
    Press(Sight::Reach(entity).value(), frames);
  }
}

void Monkey::TapWorldThing() {
  std::vector<Component*> things;
  std::ranges::copy(World::FindAll<BuildSpot>(), back_inserter(things));
  std::ranges::copy(World::FindAll<PlayerUnit>(), back_inserter(things));
  std::ranges::copy(World::FindAll<Player>(), back_inserter(things));
  // Two times in three, only spots that can be bought now are kept. Troops and the hero fail the
  // cast and drop out too. The town map's colliders are added afterwards and so escape this.
  if (Below(3) != 0) std::erase_if(things, [](Component* thing) { return !IsAffordable(As<BuildSpot>(thing)); });
  if (Entity* town = Sight::Find("TownMap")) {
    std::ranges::copy(town->FindAllInChildren<Collider>(Hidden::Skip), back_inserter(things));
  }
  // Things out of reach cost a try; after three, or with nothing there, a control is pressed
  // instead.
  for (int tries = 0; tries < 3 && !things.empty(); ++tries) {
    Entity& thing = things[_random.Index(things.size())]->GetEntity();
    if (const auto point = Sight::Reach(thing)) {
      Note("taps " + thing.Path());
      return Press(*point, Below(3));
    }
  }
  PressControls(1, 0);
}

void Monkey::Type() {
  Note("types");
  Input::Instance().Push(platform::TextEvent{kWords[_random.Index(kWords.size())]});
  Input::Instance().Push(platform::KeyEvent{static_cast<Key>(Below(static_cast<int>(Key::Space) + 1))});
}

void Monkey::Resize(bool toAnyShape) {
  // The proper shapes are the first entries, so a smaller bound is enough to stay among them.
  const glm::ivec2 shape = kShapes.at(Below(toAnyShape ? kShapes.size() : kProperShapes));
  Note(fmt::format("resizes to {}x{}", shape.x, shape.y));
  Screen::SetSize(shape);
  if (toAnyShape) Renderer::Instance().BuildFrame();
}

void Monkey::Press(Vec2 point, int frames, Vec2 perFrame) {
  // A further finger is dropped without a word. Callers have noted the deed by then, so the trail
  // can name a press that never happened.
  if (_touches.size() == kMostFingers) return;
  _lastPoint = point;
  _touches.push_back({++_nextFinger, point, perFrame, frames});
  Input::Instance().Push(FingerEvent{FingerEvent::Phase::Down, _nextFinger, point});
}

void Monkey::MoveFingers() {
  for (Touch& touch : _touches) {
    touch.point += touch.perFrame;
    // With framesLeft at 2 a finger moves twice and then lifts. With 0 it lifts in the frame in
    // which it was put down, which makes a tap.
    const auto phase = touch.framesLeft-- > 0 ? FingerEvent::Phase::Move : FingerEvent::Phase::Up;
    Input::Instance().Push(FingerEvent{phase, touch.finger, touch.point});
  }
  // Lifted fingers have just been counted down to -1; those with 0 left still owe their lift.
  std::erase_if(_touches, [](const Touch& touch) { return touch.framesLeft < 0; });
}

Vec2 Monkey::Anywhere() { return Screen::Size() * Vec2{_random.Range(0, 1), _random.Range(0, 1)}; }

void Monkey::Note(std::string deed) {
  _trail.push_back(fmt::format("frame {} ({}): {}", Time::Frame(), bot::NameOf(bot::CurrentPhase()), deed));
  Log::Debug("The monkey, at {}", _trail.back());
  if (_trail.size() > kTrailLength) _trail.pop_front();
}

std::string Monkey::Reached() const {
  std::string text;
  for (const auto& [scene, phases] : _phasesByScene) text += fmt::format("in {}: {}\n", scene, fmt::join(phases, " "));
  std::map<std::string, int> controlsByScreen;
  // Cuts the path before its second slash, so "Canvas/Shop/Buy" counts for "Canvas/Shop". Without
  // any slash, npos + 1 wraps to 0, the search fails again and the whole path is kept.
  for (const auto& [path, presses] : _presses) ++controlsByScreen[path.substr(0, path.find('/', path.find('/') + 1))];
  for (const auto& [screen, count] : controlsByScreen) text += fmt::format("on {}: {} controls\n", screen, count);
  return text;
}

std::string Monkey::Trail() const { return fmt::format("{}", fmt::join(_trail, "\n")); }

}  // namespace bk
