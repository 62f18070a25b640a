#include "engine/ui/layout.h"

#include "engine/ui/widget.h"

namespace bk {
namespace {

/// Unlike the other calls on widgets these also reach hidden ones, so that a screen can be laid out before it is shown.
void CallWidgets(const Entity& entity, void (Widget::*call)()) {
  for (std::size_t i = 0; i < entity.Components().size(); ++i) {
    if (auto* widget = As<Widget>(entity.Components()[i].get()); widget && widget->IsEnabled()) (widget->*call)();
  }
}

}  // namespace

void LayOut(Entity& entity) {
  if (auto* rect = entity.Find<RectTransform>()) rect->Refresh();
  CallWidgets(entity, &Widget::BeforeChildrenLayout);
  for (const auto& child : entity.Children()) {
    if (child->IsActiveSelf() && !child->IsDoomed()) LayOut(*child);
  }
  CallWidgets(entity, &Widget::FitToChildren);
  CallWidgets(entity, &Widget::AfterChildrenLayout);
}

}  // namespace bk
