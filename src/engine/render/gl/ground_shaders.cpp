/*
 * Puts together the fragment shaders of the ground from strings: the shared helpers, then for
 * water the open surround, then a part with a main function. The strings use uv, result and grade
 * without declaring them, so those must come ahead. Each main starts from a base color and mixes
 * shapes over it by how much of the pixel they cover, so the order of the mixes is the order of
 * the layers. Distances are negative inside a shape.
 */
#include "engine/render/gl/shaders.h"

// The ground is painted like the art: flat shapes with hard edges, one over the other. Each shape is a signed distance,
// in cells, and `uv` is the place on the map.

namespace bk::gl {
namespace {

// To get coverage, inside divides a distance by the width of a pixel in cells: 0 gives .5 and half
// a pixel inward gives 1, so edges stay one pixel soft at any zoom. The function above does the
// same with the value's own rate of change, and 1e-5 avoids dividing by zero where a pattern is
// flat. As blobs scales places by .1, the patterns repeat every 10 units.
constexpr const char* kCommon = R"glsl(
uniform highp sampler2D field;
uniform highp sampler2D noise;
uniform vec4 fieldPlace;
uniform float time, glow;
// How much a glowing surround lights its shores.
#define spill (glow * glow * .7)
const vec3 ink = vec3(.2, .125, .247);

// The distances to land, waterline, path and plaza.
vec4 distances(vec2 p) { return texture(field, (p + fieldPlace.xy) * fieldPlace.zw); }

// Four patterns with blobs about one unit wide.
vec4 blobs(vec2 p) { return texture(noise, p * .1); }

// How much of this pixel a shape covers.
float inside(float distance) { return clamp(.5 - distance / abs(dFdx(uv.x)), 0., 1.); }

// The same for a pattern's values above zero.
float above(float value) { return clamp(.5 + value / max(fwidth(value), 1e-5), 0., 1.); }

// Three values from 0 to 1 that are fixed for a cell.
vec3 dice(vec2 cell) {
  vec3 p = fract(cell.xyx * vec3(.1031, .1030, .0973) + .37);
  p += dot(p, p.yzx + 33.33);
  return fract((p.xxy + p.yzz) * p.zyx);
}

// A row of arches, one to a unit, from 0 at the joints to 1.
float scallop(float x) {
  float across = 2. * fract(x) - 1.;
  return 1. - across * across;
}

float roundedBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.)) + min(max(q.x, q.y), 0.) - radius;
}
)glsl";

// A wavelet lives 1 / .13, or about 7.7, units of time and starts at a moment of its own. Its
// swell is 0 in the first and last tenth of that life, which hides the jump back to its starting
// place. The outer max keeps only what lies both in the wavy stroke and within its length.
constexpr const char* kSurround = R"glsl(
uniform vec3 surround, surroundPatch, ripple;

vec3 openSurround() {
  float patches = blobs(vec2(uv.x * .2 + time * .012, uv.y * .62)).x;
  vec3 color = mix(surround, surroundPatch, above(patches - .55));

  // Each plot of a staggered grid has a wavelet that swells, drifts and sinks again.
  const vec2 plot = vec2(2.5, 1.3);
  vec2 p = uv / plot;
  p.x += floor(p.y) * .37;
  vec3 luck = dice(floor(p));
  float life = fract(time * .13 + luck.z);
  vec2 q = (fract(p) - .5) * plot - (luck.xy - .5) * vec2(1.3, 1.) - vec2(life - .5, 0.) * .5;
  float swell = clamp(scallop(life) * 2.2 - .8, 0., 1.);
  float stroke = abs(q.y + .07 * scallop(q.x / .29)) - .022;
  return mix(color, ripple, inside(max(stroke, abs(q.x) - .17 - .12 * swell)) * swell * .6);
}
)glsl";

// The share handed to grade falls from 1 for a dull surround to 0 for one that glows fully.
constexpr const char* kOpenSurround = R"glsl(
void main() { result = grade(vec4(openSurround(), 1.), 1. - glow); }
)glsl";

// The bands end 1.5, .92 and .46 cells from the waterline and are mixed from the widest to the
// narrowest, or the wide ones would hide the others. Beside a straight shore the slope is 1, so
// the ripple's thickness is limited by .024; midway between two shores the slope nears 0 and the
// thickness turns negative, which leaves no line.
constexpr const char* kShallows = R"glsl(
uniform vec3 shallowsOuter, shallowsMiddle, shallowsInner, foam;

void main() {
  float shore = distances(uv).y;
  vec4 sway = blobs(uv * .55 + time * vec2(.05, .03));
  float tide = sin(time * 1.1 + (uv.x + uv.y) * .45);

  vec3 color = mix(openSurround(), shallowsOuter, inside(shore - 1.5 - sway.x * .1));
  color = mix(color, shallowsMiddle, inside(shore - .92 - sway.y * .07 - tide * .02));
  color = mix(color, shallowsInner, inside(shore - .46 - sway.z * .05 - tide * .04));

  // The ripple thins away to nothing wherever it is broken, and midway between two shores, where it would spread out.
  float slope = length(vec2(dFdx(shore), dFdy(shore))) / abs(dFdx(uv.x));
  float thickness = min(min(.024, slope * .1 - .05), blobs(uv * 1.3 - time * .08).w * .12 + .012);
  color = mix(color, mix(ripple, foam, .5), inside(abs(shore - .68 - sway.z * .05 - tide * .07) - thickness) * .85);

  float bumps = scallop(uv.x * 1.9 + sway.x * .4 + time * .12) + scallop(uv.y * 1.9 + sway.y * .4 - time * .12);
  color = mix(color, foam, inside(shore - .11 - bumps * .07 - tide * .035));
  result = grade(vec4(color, 1.), 1. - glow);
}
)glsl";

constexpr const char* kCliff = R"glsl(
uniform vec3 lip, cliffLight, cliffBase, cliffShade;

void main() {
  vec4 d = distances(uv);
  // Shores run along the edges of cells, so this is the way down the face, from 0 to about .9.
  float down = 1. - fract(uv.y + .02);
  float row = floor(uv.y + .02);

  // Blocks of uneven width, with leaning joints.
  float along = uv.x * 1.45 + .27 * sin(uv.x * 2.3 + row * 1.7) + (down - .5) * .2 * sin(uv.x * 3.7 + row);
  float across = fract(along);
  vec3 luck = dice(vec2(floor(along), row));
  vec3 color = mix(cliffBase, luck.x < .5 ? cliffShade : cliffLight, abs(luck.x - .5) * .9);
  float facet = across * (.35 + .4 * luck.y) + down - .62 - .2 * luck.z;
  color = mix(color, cliffLight, inside(max(facet, .09 - across) * .8) * .85);
  color = mix(color, cliffShade, inside((1.08 + .2 * luck.z - across - down * .4) * .6) * .55);
  color = mix(color, cliffShade, inside(-d.y - .13 - .13 * abs(across - luck.y)) * .8);
  color = mix(color, mix(cliffShade, ink, .45), inside(min(across, 1. - across) * .69 - .016));

  float overhang = min(d.x, distances(uv + vec2(0., .17 + .085 * scallop(uv.x * 2.6))).x);
  color = mix(color, mix(cliffShade, ink, .3), inside(overhang - .13) * .5);
  color = mix(color, ink, inside(overhang - .035));
  color = mix(color, lip, inside(overhang));
  color = mix(ink, color, inside(d.y));
  result = grade(vec4(color, 1.) * inside(d.y - .052), 1. - spill);
}
)glsl";

// A stone is tested at its center, so it is laid whole or not at all: with luck.x at 0 it needs to
// lie .06 inside the plaza, with 1 it needs .36, and about one in 25 is left out. Every row shifts
// by half a stone, and the center takes that shift off again. The path is three nested shapes,
// where the edge color shows between .03 outside and .05 inside its outline.
constexpr const char* kLand = R"glsl(
uniform vec3 ground, darkPatch, lightPatch, rim, path, pathEdge, cobbleLight, cobbleDark;

vec3 pave(vec3 color) {
  const vec2 stone = vec2(.5, .31);
  vec2 p = uv / stone;
  float shift = .5 * floor(p.y);
  vec2 cell = floor(vec2(p.x + shift, p.y));
  vec2 center = (cell + vec2(.5 - shift, .5)) * stone;
  vec3 luck = dice(cell);
  // Stones are laid whole, and thin out towards the edge.
  float laid = step(distances(center).w, -.06 - .3 * luck.x * luck.x) * step(.04, luck.z);
  vec2 halfSize = stone * .5 - vec2(.028, .032);
  color = mix(color, mix(pathEdge, cobbleDark, .5), laid * inside(roundedBox(uv - center + vec2(0., .012), halfSize, .09)));
  return mix(color, mix(cobbleLight, cobbleDark, luck.y), laid * inside(roundedBox(uv - center - vec2(0., .016), halfSize, .09)));
}

void main() {
  vec4 d = distances(uv);
  vec4 patches = blobs(uv * vec2(.27, .6));
  vec3 color = mix(ground, darkPatch, above(patches.x - .3) * .55);
  color = mix(color, darkPatch, above(patches.y - .62) * .75);
  color = mix(color, lightPatch, above(patches.z - .6) * .8);
  color = mix(color, darkPatch, smoothstep(-1.1, 0., d.x) * .3);
  color = mix(color, rim, inside(-d.x - .075));

  float track = d.z + .014 * sin(uv.x * 9.) * sin(uv.y * 8. + 1.);
  color = mix(color, darkPatch, inside(track - .09) * .5);
  color = mix(color, pathEdge, inside(track - .03));
  color = mix(color, mix(path, pathEdge, above(patches.w - .5) * .14), inside(track + .05));
  result = grade(vec4(pave(color), 1.) * inside(d.x), 1. - spill * smoothstep(-2., 0., d.x));
}
)glsl";

}  // namespace

// Any shading without a case here is painted as land, so a new kind of ground needs its own.
std::string GroundShader(DrawList::Shading shading) {
  const std::string common = kCommon;
  switch (shading) {
    case DrawList::Shading::OpenSurround:
      return common + kSurround + kOpenSurround;
    case DrawList::Shading::Shallows:
      // The shallows call openSurround and use its ripple color, so kSurround has to come first.
      return common + kSurround + kShallows;
    case DrawList::Shading::Cliff:
      return common + kCliff;
    default:
      return common + kLand;
  }
}

}  // namespace bk::gl
