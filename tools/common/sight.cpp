/*
 * Finds entities by name and works out where on the screen a finger would really get to them.
 * Names are matched against the persistent and the scene trees, without what is hidden. Reach is
 * judged by trying a few points of an entity and looking at what a raycast hits at each. Those
 * tests rely on the current layout, so the public methods update it before they start.
 */
#include "common/sight.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace bk {
namespace {

// Works backwards: the last name must be the entity's own, and the rest must match some ancestor,
// with any number of levels between. If the nearest ancestor of that name doesn't fit, the search
// goes on upwards. Without a slash, npos + 1 wraps to 0 and the whole text is compared.
bool Matches(const Entity& entity, std::string_view names) {
  const std::size_t slash = names.rfind('/');
  if (entity.Name() != names.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  for (const Entity* above = entity.Parent(); above; above = above->Parent()) {
    if (Matches(*above, names.substr(0, slash))) return true;
  }
  return false;
}

bool IsOnCanvas(const Entity& entity) {
  const auto* canvas = entity.FindInParents<Canvas>();
  return canvas && canvas->IsInteractive() && entity.Find<RectTransform>();
}

/// The middle of its rectangle, or else of its tap area, or else its position.
Vec2 WorldPointOf(Entity& entity) {
  if (const auto* rect = entity.Find<RectTransform>()) return rect->WorldBounds().Center();
  const LayerMask tapAreas = LayerMask::Named("BuildingClickArea") | LayerMask::Named("SelectPlayerUnitGroup");
  for (const Collider* collider : entity.FindAllInChildren<Collider>(Hidden::Skip)) {
    if (tapAreas.Contains(collider->Layer())) return collider->Bounds().Center();
  }
  return entity.Position();
}

/// A backdrop's middle is covered by what stands on it, so the corners of a rectangle are tried too.
std::vector<Vec2> ScreenPointsOf(Entity& entity) {
  std::vector<Vec2> points{WorldPointOf(entity)};
  if (IsOnCanvas(entity)) {
    // Stops at nine tenths of the way to each corner, to stay inside the edge: from a middle at 0
    // to a corner at 100, that is 90.
    for (const Vec2 corner : entity.Get<RectTransform>().WorldCorners())
      points.push_back(glm::mix(points[0], corner, 0.9F));
  }
  const auto* canvas = entity.FindInParents<Canvas>();
  if (canvas && canvas->IsScreenSpace()) return points;
  // Without a camera the point becomes (-1, -1), which Obstruction reports as off screen.
  for (Vec2& point : points) point = Camera::Main() ? Camera::Main()->WorldToScreen(point) : Vec2(-1);
  return points;
}

// An empty answer means that the point is free. Something in the world needs to have no interface
// over it at all, while something on a canvas needs the front hit to lead to it.
std::string Obstruction(const Entity& entity, Vec2 point) {
  if (!Rect{{0, 0}, Screen::Size()}.Contains(point)) return "it is off screen";
  const std::vector<Entity*> hits = Canvases::RaycastAsLaidOut(point);
  if (!IsOnCanvas(entity)) return hits.empty() ? "" : "it is under " + hits.front()->Path();
  if (hits.empty()) return "nothing catches a finger there";
  const Control* pressed = hits.front()->FindInParents<Control>();
  const Control* own = entity.FindInParents<Control>();
  // A control is free if the hit belongs to it, so a label on a button counts as the button.
  // Anything else is free if the hit lies within it or shares the control around it. The test for
  // a missing control is needed because two missing ones would compare as equal.
  if (entity.Find<Control>() ? pressed != own : !hits.front()->IsWithin(entity) && (!own || pressed != own)) {
    return "it is under " + hits.front()->Path();
  }
  return pressed && !pressed->AcceptsInput() ? "it takes no input" : "";
}

std::optional<Vec2> FreePointOf(Entity& entity) {
  for (const Vec2 point : ScreenPointsOf(entity)) {
    if (Obstruction(entity, point).empty()) return point;
  }
  return std::nullopt;
}

}  // namespace

std::vector<Entity*> Sight::FindAll(std::string_view names) {
  std::vector<Entity*> found;
  const auto consider = [&](Entity& entity) {
    if (!entity.IsDoomed() && Matches(entity, names)) found.push_back(&entity);
  };
  // The order of the two trees settles what a number after a hash refers to: persistent entities
  // are counted first.
  World::PersistentRoots().ForEachInTree(consider, Hidden::Skip);
  World::SceneRoots().ForEachInTree(consider, Hidden::Skip);
  return found;
}

Entity* Sight::Find(std::string_view names) {
  const std::size_t hash = names.find('#');
  // Counts from 1, so "Row#2" takes the second match and a name without a hash the first. "#0"
  // wraps round to a huge index and finds nothing, and text that isn't a number throws.
  const std::size_t index = hash == std::string_view::npos ? 0 : std::stoul(std::string(names.substr(hash + 1))) - 1;
  const std::vector<Entity*> all = FindAll(names.substr(0, hash));
  return index < all.size() ? all[index] : nullptr;
}

std::optional<Vec2> Sight::Reach(Entity& entity) {
  Canvases::UpdateLayout();
  return FreePointOf(entity);
}

std::string Sight::WhyOutOfReach(Entity& entity) {
  // When every point is blocked, the reason given is the one for the middle, which is the first.
  return Reach(entity) ? "" : Obstruction(entity, ScreenPointsOf(entity).front());
}

std::vector<Control*> Sight::ReachableControls() {
  Canvases::UpdateLayout();
  std::vector<Control*> controls = World::FindAll<Control>();
  // Calls FreePointOf and not Reach, so that one layout update serves all the controls.
  std::erase_if(controls, [](Control* control) { return !FreePointOf(control->GetEntity()); });
  return controls;
}

std::vector<Text*> Sight::Texts() {
  std::vector<Text*> texts = World::FindAll<Text>();
  std::erase_if(texts, [](const Text* text) { return !text->IsLive() || text->GetText().empty(); });
  return texts;
}

std::vector<std::string> Sight::OverflowingTexts() {
  std::vector<std::string> found;
  for (const Text* text : Texts()) {
    if (text->Overflows()) found.push_back(text->GetEntity().Path() + " \"" + text->GetText() + '"');
  }
  return found;
}

std::string Sight::Read(Entity& entity) {
  std::string said;
  for (const Text* text : entity.FindAllInChildren<Text>(Hidden::Skip)) {
    // Each text gets its own quotes, with a space between: Buy and 50 are read as "Buy" "50".
    said += (said.empty() ? "\"" : " \"") + text->GetText() + '"';
  }
  return said;
}

}  // namespace bk
