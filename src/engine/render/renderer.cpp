/*
 * Turns the live drawables into a frame and hands it to the painter. BuildFrame sets up three draw
 * lists, for world, lights and screen, then picks the drawables that may show, sorts them as
 * entries and lets them draw into the list of their layer. The entries are built anew for the
 * frame, while the list of drawables lasts between frames and is kept by Add and Remove. Draw
 * wraps this with the painter, the part that needs a window.
 */
#include "engine/render/renderer.h"

#include <chrono>

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/frame_painter.h"

namespace bk {

/// A drawable with its place in the order. Outside any group it is its own.
struct Renderer::Entry {
  // Climbs from the drawable's entity to the root. A live group on the same layer adds the order
  // of what it encloses, then becomes the outermost. Order 3 in a group of 5 within a group of 2
  // gives order 8 and groupOrder 2; without groups, order stays 0 and groupOrder is the drawable's
  // own.
  explicit Entry(Drawable& of) : drawable(&of), layer(of.GetSortingLayer()), serial(of.Serial()) {
    const Sorted* outermost = &of;
    for (const Entity* entity = &of.GetEntity(); entity; entity = entity->Parent()) {
      const auto* group = entity->Find<SortingGroup>();
      if (!group || !group->IsLive() || group->GetSortingLayer() != layer) continue;
      order += outermost->SortingOrder();
      outermost = group;
    }
    groupOrder = outermost->SortingOrder();
    nearness = layer == SortingLayer::Screen || layer == SortingLayer::Light ? 0 : -outermost->Depth();
    // NaN would compare as equal to everything, which breaks the strict ordering that std::sort
    // relies on.
    if (std::isnan(nearness)) nearness = 0;
    groupSerial = outermost->Serial();
  }

  // The group's keys come before the drawable's own, so groupSerial keeps two groups of equal
  // order and nearness from mixing their members.
  bool operator<(const Entry& other) const {
    if (layer != other.layer) return layer < other.layer;
    if (groupOrder != other.groupOrder) return groupOrder < other.groupOrder;
    if (nearness != other.nearness) return nearness < other.nearness;
    if (groupSerial != other.groupSerial) return groupSerial < other.groupSerial;
    return order != other.order ? order < other.order : serial < other.serial;
  }

  Drawable* drawable;
  SortingLayer layer;
  int groupOrder = 0;
  float nearness = 0;
  std::uint32_t groupSerial = 0;
  int order = 0;
  std::uint32_t serial;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Add(Drawable& drawable) {
  drawable._slot = _drawables.size();
  _drawables.push_back(&drawable);
}

void Renderer::Remove(Drawable& drawable) {
  // The last drawable fills the gap, so removal takes constant time and `_drawables` has no
  // lasting order. Removing the last one just writes it onto itself first.
  _drawables.back()->_slot = drawable._slot;
  _drawables[drawable._slot] = _drawables.back();
  _drawables.pop_back();
}

const Frame& Renderer::BuildFrame() {
  const auto start = std::chrono::steady_clock::now();
  const Camera* camera = Camera::Main();
  _frame.size = Screen::Size();
  _frame.time = Time::Now();
  _frame.background = camera ? camera->Background() : Color{0, 0, 0};
  _frame.grading = _volumes.empty() ? Grading() : _volumes.back()->CurrentGrading();
  _frame.mayDarken = !_volumes.empty();
  _frame.screen.Reset({{0, 0}, Screen::Size()});
  _frame.world.Reset(camera ? camera->View() : _frame.screen.View());
  // Lights share the world's view, so the world must be reset before them.
  _frame.lights.Reset(_frame.world.View());

  // Null means that the layer isn't drawn now: without a camera that is all but Screen, and with a
  // neutral grading it is Light.
  const auto passOf = [&](SortingLayer layer) -> DrawList* {
    if (layer == SortingLayer::Screen) return &_frame.screen;
    if (!camera) return nullptr;
    if (layer != SortingLayer::Light) return &_frame.world;
    return _frame.grading.IsNeutral() ? nullptr : &_frame.lights;
  };

  _entries.clear();
  for (Drawable* drawable : _drawables) {
    const DrawList* pass = passOf(drawable->GetSortingLayer());
    if (pass && drawable->MayShowIn(pass->View())) _entries.emplace_back(*drawable);
  }
  std::sort(_entries.begin(), _entries.end());
  for (const Entry& entry : _entries) {
    DrawList& pass = *passOf(entry.layer);
    pass.SetTransform(entry.drawable->GetEntity().LocalToWorld());
    // Clears what the drawable before may have set, since the list is shared.
    pass.SetClip(std::nullopt);
    entry.drawable->Draw(pass);
  }

  _statistics.drawCalls = 0;
  _statistics.triangles = 0;
  for (const DrawList* pass : _frame.Passes()) {
    _statistics.drawCalls += static_cast<int>(pass->Batches().size());
    _statistics.triangles += pass->Indices().size() / 3;
  }
  _statistics.buildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return _frame;
}

void Renderer::Draw() {
  if (!_painter) _painter = std::make_unique<gl::FramePainter>();
  _painter->Paint(BuildFrame());
  _statistics.textureBytes = _painter->TextureBytes();
}

}  // namespace bk
