/*
 * Lays out, draws and hit-tests a tree of widgets. Drawing goes from parent to child and through
 * siblings in order; the raycast runs the opposite way, so that its hits come frontmost first.
 * Both stop at a nested canvas, which has its own turn. Enabling enters an interactive canvas in
 * the list that `Canvases` goes through, and disabling takes it out.
 */
#include "engine/ui/canvas.h"

#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvases.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

namespace bk {
namespace {

/// How far a world canvas's widgets may reach beyond its rectangle before they are culled too soon, in world units.
constexpr float kCullMargin = 3;

/// A canvas within a canvas has its own place in the order.
bool BelongsToParentCanvas(const Entity& child) { return child.IsActive() && !child.Find<Canvas>(); }

// The brush is passed by value, so what a widget changes reaches its subtree but not its siblings.
// All widgets of an object adjust it before the first one draws, and at zero alpha the whole
// subtree is skipped.
void DrawTree(const Entity& entity, Brush brush, DrawList& list) {
  ForEachWidget(entity, [&brush](const Widget& widget) { widget.AdjustBrush(brush); });
  if (brush.tint.a <= 0) return;
  Affine transform = entity.LocalToWorld();
  transform.origin += brush.offset;
  list.SetTransform(transform);
  list.SetClip(brush.clip);
  ForEachWidget(entity, [&](const Widget& widget) { widget.Draw(list, brush); });
  for (const auto& child : entity.Children()) {
    if (BelongsToParentCanvas(*child)) DrawTree(*child, brush, list);
  }
}

// One widget that doesn't admit the ray shuts out the object and its subtree. Missing the object's
// rectangle doesn't, so children that stick out of it can still be hit. Brushes play no part: hits
// ignore fading and drawing offsets.
void RaycastTree(Entity& entity, Vec2 point, std::vector<Entity*>& hits) {
  bool admits = true;
  bool catches = false;
  ForEachWidget(entity, [&](const Widget& widget) {
    admits = admits && widget.AdmitsRay(point);
    catches = catches || (widget.CatchesRays() && widget.GetRectTransform().ContainsWorldPoint(point));
  });
  if (!admits) return;
  const auto children = entity.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (BelongsToParentCanvas(**child)) RaycastTree(**child, point, hits);
  }
  if (catches) hits.push_back(&entity);
}

}  // namespace

REGISTER_TYPE(Canvas)

float Canvas::ScreenScale() {
  const Vec2 scale = Screen::Size() / kSafeSize;
  // The smaller ratio keeps the whole safe size visible. A screen of 1920 x 1200 gives 3 and 3.33,
  // so the scale is 3 and the canvas measures 640 x 400 units.
  return std::min(scale.x, scale.y);
}

Vec2 Canvas::ScreenToWorld(Vec2 point) const {
  const Camera* camera = IsScreenSpace() ? nullptr : Camera::Main();
  return camera ? camera->ScreenToWorld(point) : point;
}

void Canvas::UpdateLayout() {
  Entity& entity = GetEntity();
  auto& rect = Get<RectTransform>();
  // A screen canvas inside another rectangle is left to its parent's layout.
  if (IsScreenSpace() && !rect.ParentRect()) {
    entity.SetLocalScale(ScreenScale());
    // The position is that of the pivot: a centred one on 1920 x 1200 goes to (960, 600), which
    // puts the lower left corner at the origin.
    entity.SetPosition(Screen::Size() * rect.Pivot());
    rect.SetSizeDelta(Screen::Size() / ScreenScale());
  }
  LayOut(entity);
}

void Canvas::Raycast(Vec2 point, std::vector<Entity*>& hits) const {
  RaycastTree(GetEntity(), ScreenToWorld(point), hits);
}

void Canvas::Draw(DrawList& list) { DrawTree(GetEntity(), {}, list); }

bool Canvas::MayShowIn(const Rect& view) const {
  // Interactive canvases, and with them all screen canvases, are never culled; `view` matters only
  // to the others.
  return IsInteractive() ||
         Get<RectTransform>().WorldBounds().Overlaps({view.min - kCullMargin, view.max + kCullMargin});
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  if (IsInteractive()) Canvases::Instance()._interactive.push_back(this);
  // For a canvas that isn't interactive this is the layout it keeps, as `Canvases` doesn't update
  // it.
  UpdateLayout();
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  // The list holds plain pointers, so a canvas must leave it here. For one that never entered,
  // this does nothing.
  std::erase(Canvases::Instance()._interactive, this);
}

}  // namespace bk
