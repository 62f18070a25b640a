#pragma once

#include <string>

#include "engine/render/draw_list.h"

namespace bk::gl {

std::string VertexShader();

/// Each combination is a shader of its own, because a software renderer pays for both sides of every branch.
/// A `graded` one applies the night's light and vignette.
std::string FragmentShader(DrawList::Shading shading, bool graded);

/// The part of a fragment shader that is particular to one of the ground's shadings.
std::string GroundShader(DrawList::Shading shading);

}  // namespace bk::gl
