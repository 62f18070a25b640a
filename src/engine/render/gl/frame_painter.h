/*
 * Owns what painting needs on the graphics card and keeps it between frames, so that programs,
 * pages and the light texture are made again only when something calls for it.
 */
#pragma once

#include <map>
#include <optional>

#include "engine/render/frame.h"
#include "engine/render/gl/ground_painter.h"
#include "engine/render/gl/page_array.h"

namespace bk::gl {

/// Paints frames on the window whose context is current.
class FramePainter {
 public:
  FramePainter();

  void Paint(const Frame& frame);
  std::size_t TextureBytes() const;

 private:
  void HoldPages(const Frame& frame);
  void RehearseNight(const Frame& frame);
  void PaintLight(const Frame& frame, const DrawList& lights);
  void PaintPass(const Frame& frame, const DrawList& list, bool graded);
  void SendGeometry(const DrawList& list);
  // The reference stays valid when more programs are added, as the entries of a map do not move.
  const Program& ProgramFor(DrawList::Shading shading, bool graded);

  VertexArray _layout;
  Buffer _vertices;
  Buffer _indices;
  // Its capacity carries over from pass to pass.
  std::vector<DrawList::Vertex> _outgoing;
  std::map<std::pair<DrawList::Shading, bool>, Program> _programs;
  std::optional<PageArray> _standardPages;
  std::map<const AtlasPage*, PageArray> _oversizedPages;
  std::optional<GroundPainter> _ground;
  Framebuffer _lightTarget;
  Texture _light;
  glm::ivec2 _lightSize{0};
  bool _hasRehearsedNight = false;
};

}  // namespace bk::gl
