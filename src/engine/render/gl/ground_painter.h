#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/ground_field.h"

namespace bk::gl {

/// Hands the ground's shaders a map's shapes and colours.
class GroundPainter {
 public:
  GroundPainter();

  /// `program` is in use.
  void Prepare(const Program& program, const TileMap& map, double time);
  std::size_t Bytes() const;

 private:
  Texture _noise;
  Texture _field;
  Ref<const GroundField> _loadedField;
  std::size_t _fieldSamples = 0;
};

}  // namespace bk::gl
