/*
 * Supplies the textures that the ground's shaders sample and the colors they mix. The constructor
 * makes one noise texture that serves all maps. Prepare binds it beside the map's field, fills the
 * field texture again only if a different field was loaded before, and then sets the uniforms of
 * the program in use.
 */
#include "engine/render/gl/ground_painter.h"

#include "engine/base/random.h"
#include "engine/render/tile_map.h"

namespace bk::gl {
namespace {

constexpr int kNoiseSide = 128;
// Four channels of 16 bits, as the format in Fill stores them.
constexpr std::size_t kBytesPerSample = 8;

/// Four smooth patterns that repeat without a seam, each mostly between -1 and 1. Sums of waves make rounder blobs than
/// noise on a lattice does.
std::vector<glm::vec4> MakeNoise() {
  constexpr int kWaves = 9;
  constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
  std::vector<glm::vec4> noise(std::size_t{kNoiseSide} * kNoiseSide, glm::vec4(0));
  // The fixed seed gives the same patterns in every run.
  RandomStream random(7);
  for (int channel = 0; channel < 4; ++channel) {
    for (int wave = 0; wave < kWaves; ++wave) {
      // Each wave takes its heading from its own slice of 20 degrees, the fifth from 80 to 100, so
      // that no direction dominates. Half a turn covers all the directions a wave can lie in.
      const Vec2 heading = DirectionOf((static_cast<float>(wave) + random.Range(0, 1)) * 180 / kWaves);
      // Rounding gives whole waves along both sides, which is what hides the seam: (3.2, 3.8)
      // becomes 3 waves across and 4 down.
      const Vec2 step = glm::round(heading * random.Range(3, 7)) * kFullTurn / float{kNoiseSide};
      const float phase = random.Range(0, kFullTurn);
      for (std::size_t i = 0; i < noise.size(); ++i) {
        noise[i][channel] += 0.25F * std::sin(Dot(step, Vec2(i % kNoiseSide, i / kNoiseSide)) + phase);
      }
    }
  }
  return noise;
}

// Works on the texture bound last. Half floats keep the sign and values beyond 1.
void Fill(glm::ivec2 size, const std::vector<glm::vec4>& samples, GLint wrap) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, size.x, size.y, 0, GL_RGBA, GL_FLOAT, samples.data());
  SetSampling(GL_TEXTURE_2D, wrap);
}

}  // namespace

GroundPainter::GroundPainter() {
  Bind(Unit::Noise, GL_TEXTURE_2D, _noise);
  Fill(glm::ivec2(kNoiseSide), MakeNoise(), GL_REPEAT);
}

std::size_t GroundPainter::Bytes() const {
  return (std::size_t{kNoiseSide} * kNoiseSide + _fieldSamples) * kBytesPerSample;
}

void GroundPainter::Prepare(const Program& program, const TileMap& map, double time) {
  const GroundField& field = *map.Field();
  Bind(Unit::Noise, GL_TEXTURE_2D, _noise);
  // Bound after the noise because Fill writes to the unit that is active; the other way round it
  // would overwrite the noise.
  Bind(Unit::Field, GL_TEXTURE_2D, _field);
  // Compares which field it is and not what it holds, so a field changed in place is not sent
  // again.
  if (_loadedField != &field) {
    Fill(field.Size(), field.Samples(), GL_CLAMP_TO_EDGE);
    _loadedField = field;
    _fieldSamples = field.Samples().size();
  }

  const GroundLook& look = *map.Look();
  // A float would grow too coarse in a long run; the surround skips once an hour instead.
  constexpr double kLongestTime = 3600;
  // The flow is applied before the wrap: at a flow of 0.5, a time of 8000 becomes 4000 and then
  // 400.
  program.Set("time", static_cast<float>(std::fmod(time * look.flow, kLongestTime)));
  program.Set("glow", look.glow);
  program.Set("field", Unit::Field);
  program.Set("noise", Unit::Noise);
  // The shader adds the first half to a place and multiplies by the second, so the outer corner of
  // the margin lands on 0 in the texture.
  program.Set("fieldPlace",
              glm::vec4(Vec2(GroundField::kMargin), float{GroundField::kSamplesPerCell} / Vec2(field.Size())));

  // The names must match the uniforms in the shaders. Each ground program is given the whole
  // table, though its shader declares only a part.
  const std::pair<const char*, Color> colors[] = {{"ground", look.ground},
                                                  {"darkPatch", look.darkPatch},
                                                  {"lightPatch", look.lightPatch},
                                                  {"rim", look.rim},
                                                  {"lip", look.lip},
                                                  {"cliffLight", look.cliff[0]},
                                                  {"cliffBase", look.cliff[1]},
                                                  {"cliffShade", look.cliff[2]},
                                                  {"path", look.path},
                                                  {"pathEdge", look.pathEdge},
                                                  {"cobbleLight", look.cobbles[0]},
                                                  {"cobbleDark", look.cobbles[1]},
                                                  {"surround", look.surround},
                                                  {"surroundPatch", look.surroundPatch},
                                                  {"shallowsOuter", look.shallows[0]},
                                                  {"shallowsMiddle", look.shallows[1]},
                                                  {"shallowsInner", look.shallows[2]},
                                                  {"ripple", look.ripple},
                                                  {"foam", look.foam}};
  for (const auto& [name, color] : colors) program.SetRgb(name, color);
}

}  // namespace bk::gl
