/*
 * Turns a frame into OpenGL draw calls. A paint first brings the atlas pages of all passes onto
 * the graphics card. If the grading is not neutral it then paints the lights into a small texture,
 * which the graded world reads; the screen pass comes last and is never graded. The passes share
 * one vertex array and one pair of buffers, refilled for each pass that has batches, so pages must
 * be held before geometry is sent.
 */
#include "engine/render/gl/frame_painter.h"

#include <utility>

#include "engine/render/gl/shaders.h"

namespace bk::gl {
namespace {

using Shading = DrawList::Shading;
using Vertex = DrawList::Vertex;

/// About 110 MB. It is exceeded only if a single frame shows more.
constexpr std::size_t kPageBudget = 20;
/// Light is soft, so this is enough for any screen.
constexpr int kLightHeight = 144;

// NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into a buffer as a pointer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Leaves the target bound and the viewport set, and the pass painted next relies on both.
void Clear(GLuint target, glm::ivec2 size, Color color) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, size.x, size.y);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// The layout and both buffers stay bound from here on, which is why geometry can later be sent by
// target alone.
FramePainter::FramePainter() {
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  const auto attribute = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalized, so 255 reaches the shader as 1. The page number is an integer here but
    // arrives as a float.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), Offset(offset));
  };
  attribute(0, 4, GL_FLOAT, offsetof(Vertex, corner));
  attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, flash));
  attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, effects));
  attribute(4, 1, GL_INT, offsetof(Vertex, page));
  glEnable(GL_BLEND);
}

std::size_t FramePainter::TextureBytes() const {
  std::size_t bytes = std::size_t{4} * _lightSize.x * _lightSize.y;
  if (_standardPages) bytes += _standardPages->Bytes();
  for (const auto& [page, array] : _oversizedPages) bytes += array.Bytes();
  return bytes + (_ground ? _ground->Bytes() : 0);
}

void FramePainter::Paint(const Frame& frame) {
  HoldPages(frame);
  // The exchange is reached only when the frame may darken, so the one rehearsal waits for the
  // first such frame.
  if (frame.mayDarken && !std::exchange(_hasRehearsedNight, true)) RehearseNight(frame);
  const bool graded = !frame.grading.IsNeutral();
  if (graded) PaintLight(frame, frame.lights);
  Clear(0, frame.size, frame.background);
  PaintPass(frame, frame.world, graded);
  PaintPass(frame, frame.screen, false);
}

// A driver finishes a shader only when it first draws with it, which can take most of a second. That is better spent
// while a level opens than in the middle of its first dusk. What is painted here is painted over at once.
void FramePainter::RehearseNight(const Frame& frame) {
  // The lists matter here only for the shadings they contain: the screen's batches make ungraded
  // programs, the world's make graded ones.
  PaintLight(frame, frame.screen);
  Clear(0, frame.size, frame.background);
  PaintPass(frame, frame.world, true);
}

void FramePainter::HoldPages(const Frame& frame) {
  std::vector<const AtlasPage*> standard;
  std::vector<const AtlasPage*> oversized;
  for (const DrawList* pass : frame.Passes()) {
    for (const AtlasPage* page : pass->Pages()) {
      auto& pages = page->IsStandard() ? standard : oversized;
      if (std::ranges::count(pages, page) == 0) pages.push_back(page);
    }
  }

  // The array only ever grows. For 25 standard pages it gets 26 layers, and as the new one starts
  // empty, the call to Hold below uploads every page again.
  if (!_standardPages || _standardPages->Capacity() < standard.size()) {
    _standardPages.emplace(glm::ivec2(AtlasPage::kStandardSize), std::max(kPageBudget, standard.size() + 1));
  }
  _standardPages->Hold(standard);

  // An oversized page has an array of its own, which is freed in the first frame that does not use
  // the page.
  std::erase_if(_oversizedPages, [&](const auto& held) { return std::ranges::count(oversized, held.first) == 0; });
  for (const AtlasPage* page : oversized)
    _oversizedPages.try_emplace(page, page->Size(), 1).first->second.Hold({&page, 1});
}

void FramePainter::PaintLight(const Frame& frame, const DrawList& lights) {
  Bind(Unit::Light, GL_TEXTURE_2D, _light);
  // A frame of 1920 by 1080 gets a light texture of 256 by 144. The clamp keeps very narrow or
  // wide windows between 1 and 576.
  const glm::ivec2 size(std::clamp(kLightHeight * frame.size.x / frame.size.y, 1, 4 * kLightHeight), kLightHeight);
  // Stores the new size and compares the old one, so the texture is allocated again only when the
  // shape of the window changes it.
  if (std::exchange(_lightSize, size) != size) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(GL_TEXTURE_2D, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, _lightTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _light, 0);
  }
  // Where no light is drawn, the ambient color is what remains.
  Clear(_lightTarget, size, frame.grading.ambient);
  PaintPass(frame, lights, false);
}

void FramePainter::PaintPass(const Frame& frame, const DrawList& list, bool graded) {
  if (list.Batches().empty()) return;
  SendGeometry(list);
  for (const DrawList::Batch& batch : list.Batches()) {
    // What is multiplied darkens things that have been graded already.
    const bool multiplies = batch.shading == Shading::MultipliedPictures;
    const Program& program = multiplies ? ProgramFor(Shading::Pictures, false) : ProgramFor(batch.shading, graded);
    // Colors are premultiplied by alpha. When multiplying, a source of 0.25 with alpha 0.5 leaves
    // 0.25 + 0.5 = 0.75 of what was there, and a clear pixel leaves all of it. The target's own
    // alpha is never changed.
    glBlendFuncSeparate(multiplies ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    const auto& [ambient, vignette] = frame.grading;
    program.Use();
    program.Set("view", glm::vec4(list.View().Center(), list.View().Size() / 2.0F));
    program.Set("vignette", glm::vec4(vignette.r, vignette.g, vignette.b, vignette.a));
    program.Set("darkest", std::min({ambient.r, ambient.g, ambient.b}));
    program.Set("light", Unit::Light);
    if (batch.map) {
      // Made for the first batch with a map, so the noise is not computed before it is needed.
      if (!_ground) _ground.emplace();
      _ground->Prepare(program, *batch.map, frame.time);
    } else {
      program.Set("pages", Unit::Pages);
      program.Set("glow", Unit::Glow);
      (batch.oversizedPage ? _oversizedPages.at(batch.oversizedPage) : *_standardPages).Bind();
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(std::uint32_t)));
  }
}

void FramePainter::SendGeometry(const DrawList& list) {
  std::vector<int> layers;
  // An oversized page is alone in its array, so its layer is 0.
  for (const AtlasPage* page : list.Pages()) layers.push_back(page->IsStandard() ? _standardPages->LayerOf(page) : 0);
  _outgoing.assign(list.Vertices().begin(), list.Vertices().end());
  for (Vertex& vertex : _outgoing) {
    // A vertex counts pages by their place in its list, while the shader needs a layer. If the
    // list's second page lies in layer 5, a 1 becomes 5.
    if (vertex.page != DrawList::kNoPage) vertex.page = layers[vertex.page];
  }

  const auto send = [](GLenum target, auto items) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
  };
  send(GL_ARRAY_BUFFER, std::span(_outgoing));
  send(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
}

const Program& FramePainter::ProgramFor(Shading shading, bool graded) {
  const std::pair key(shading, graded);
  // Checked first because the arguments of try_emplace would put both shader sources together even
  // for a program that exists.
  if (!_programs.contains(key)) _programs.try_emplace(key, VertexShader(), FragmentShader(shading, graded));
  return _programs.at(key);
}

}  // namespace bk::gl
