/*
 * Assembles GLSL source from fixed pieces of text. A fragment shader is the version line, an
 * optional GRADED define, the grading code, and then a main for either pictures or one of the
 * ground's shadings. The pieces after the version share the names uv, onScreen, result and grade,
 * so renaming one means changing all that use it.
 */
#include "engine/render/gl/shaders.h"

namespace bk::gl {
namespace {

// Has to come first in every shader, since GLSL allows no other directive before #version.
constexpr const char* kVersion = "#version 300 es\nprecision highp float;\n";

// With a view centred on x = 10 and half as wide as 8, a corner at x = 14 lands at 0.5 on screen.
constexpr const char* kVertex = R"glsl(
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 cornerColor;
layout(location = 2) in vec4 cornerFlash;
layout(location = 3) in vec4 cornerEffects;
layout(location = 4) in float cornerLayer;
uniform vec4 view;  // Its centre and half its size.
out vec2 uv;
out vec2 onScreen;
flat out vec4 tint;
flat out vec4 flash;
flat out vec4 effects;
flat out float layer;

void main() {
  onScreen = (corner.xy - view.xy) / view.zw;
  gl_Position = vec4(onScreen, 0., 1.);
  uv = corner.zw;
  tint = cornerColor;
  flash = cornerFlash;
  effects = cornerEffects;
  layer = cornerLayer;
}
)glsl";

// Without GRADED, grade is a macro that drops its second argument, so the glow lookup passed to it
// is never compiled in.
constexpr const char* kGrading = R"glsl(
in vec2 uv;
in vec2 onScreen;
out vec4 result;

#ifdef GRADED
uniform sampler2D light;
uniform float darkest;  // Of the ambient light's channels: by day a lamp has nothing to add.
uniform vec4 vignette;

// Takes a premultiplied colour, and how much of the darkness falls on it.
vec4 grade(vec4 color, float night) {
  color.rgb *= mix(vec3(1.), max(texture(light, onScreen * .5 + .5).rgb, darkest), night);
  float corner = smoothstep(.35, 2., dot(onScreen, onScreen)) * vignette.a * (.4 + .6 * night);
  return vec4(mix(color.rgb, vignette.rgb * color.a, corner), color.a);
}
#else
#define grade(color, night) (color)
#endif
)glsl";

// Colours here are premultiplied, which is why the flash and the ice are scaled or capped by
// alpha. A negative layer means plain white, to be coloured by the tint alone. A full flash
// cancels the night, and an additive value of 1 writes zero alpha but keeps the colour.
constexpr const char* kPictures = R"glsl(
uniform mediump sampler2DArray pages;
uniform mediump sampler2DArray glow;
flat in vec4 tint;
flat in vec4 flash;
flat in vec4 effects;  // Night, greyscale, freeze, additive.
flat in float layer;

void main() {
  // The bias picks the sharper of the two nearest mipmaps.
  vec4 color = texture(pages, vec3(uv, layer), -.4);
  if (layer < 0.) color = vec4(1.);

  float brightness = dot(color.rgb, vec3(.3, .59, .11));
  vec3 ice = min(vec3(.1, .3, .62) * color.a + vec3(.95, .95, .7) * brightness, color.a);
  color.rgb = mix(mix(color.rgb, vec3(brightness), effects.y), ice, effects.z * .85);
  color.rgb = mix(color.rgb * tint.rgb, flash.rgb * color.a, flash.a);
  color = grade(color * tint.a, effects.x * (1. - texture(glow, vec3(uv, layer)).r) * (1. - flash.a));
  result = vec4(color.rgb, color.a * (1. - effects.w));
}
)glsl";

}  // namespace

std::string VertexShader() { return std::string(kVersion) + kVertex; }

std::string FragmentShader(DrawList::Shading shading, bool graded) {
  using enum DrawList::Shading;
  const bool isGround = shading != Pictures && shading != MultipliedPictures;
  return std::string(kVersion) + (graded ? "#define GRADED\n" : "") + kGrading +
         (isGround ? GroundShader(shading) : kPictures);
}

}  // namespace bk::gl
