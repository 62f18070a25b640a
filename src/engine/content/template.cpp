/*
 * Builds a template's tree on first use and keeps it for later calls.
 */
#include "engine/content/template.h"

#include "engine/content/content.h"

namespace bk {

const Entity& TemplateSource::Root() {
  if (!_root) _root = Content::Instance().BuildTemplate(_name);
  return *_root;
}

}  // namespace bk
