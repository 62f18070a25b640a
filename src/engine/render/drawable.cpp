/*
 * Numbers sorted components in the order they are created, and keeps a drawable listed with the
 * renderer while it is enabled.
 */
#include "engine/render/drawable.h"

#include "engine/content/register.h"
#include "engine/render/renderer.h"

namespace bk {

REGISTER_TYPE(Sorted)
REGISTER_TYPE(SortingGroup)
REGISTER_TYPE(Drawable)

Sorted::Sorted(SortingLayer layer) : _sortingLayer(layer) {
  static std::uint32_t created = 0;
  _serial = created++;
}

void Drawable::OnEnable() { Renderer::Instance().Add(*this); }

void Drawable::OnDisable() { Renderer::Instance().Remove(*this); }

}  // namespace bk
