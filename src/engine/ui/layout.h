#pragma once

namespace bk {

class Entity;

/// Brings the rectangles of a shown subtree up to date: sizes go down, are fitted on the way back, and groups then
/// place their children. Nothing is tracked between two calls, so no change can be missed.
void LayOut(Entity& entity);

}  // namespace bk
