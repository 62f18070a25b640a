#include "engine/render/ground_field.h"

#include <functional>

namespace bk {
namespace {

constexpr int kSamples = GroundField::kSamplesPerCell;
constexpr int kMargin = GroundField::kMargin;
/// Distances are exact up to this many cells.
constexpr int kReach = 3;
constexpr int kCliffSamples = 7;
/// How far from the waterline the shader's outermost band can lie.
constexpr float kShallowsWidth = 1.9F;

using CellTest = std::function<bool(glm::ivec2)>;

/// One value for each sample.
struct Plane {
  explicit Plane(glm::ivec2 extent, float value = 0)
      : size(extent), values(static_cast<std::size_t>(extent.x) * extent.y, value) {}

  float* Row(int y) { return &values[static_cast<std::size_t>(std::clamp(y, 0, size.y - 1)) * size.x]; }

  glm::ivec2 size;
  std::vector<float> values;
};

float PlaceOf(int sample) { return (static_cast<float>(sample) + 0.5F) / kSamples - kMargin; }

/// Along one axis, from a sample to a cell.
float Gap(int sample, int cell) {
  return std::max(0.0F, std::abs(PlaceOf(sample) - static_cast<float>(cell) - 0.5F) - 0.5F);
}

/// First along each row of cells, then across the rows.
Plane SquaredDistanceTo(glm::ivec2 size, const CellTest& test) {
  Plane result(size, kReach * kReach);
  std::vector<float> along(size.x);
  const auto forSamplesNear = [](int cell, int count, const auto& visit) {
    const int end = std::min(count, (cell + kMargin + kReach + 1) * kSamples);
    for (int i = std::max(0, (cell + kMargin - kReach) * kSamples); i < end; ++i) visit(i, Gap(i, cell) * Gap(i, cell));
  };
  for (int row = -kMargin; row < size.y / kSamples - kMargin; ++row) {
    std::ranges::fill(along, kInfinity);
    for (int column = -kMargin; column < size.x / kSamples - kMargin; ++column) {
      if (test({column, row}))
        forSamplesNear(column, size.x, [&](int x, float gap) { along[x] = std::min(along[x], gap); });
    }
    forSamplesNear(row, size.y, [&](int y, float gap) {
      float* values = result.Row(y);
      for (int x = 0; x < size.x; ++x) values[x] = std::min(values[x], along[x] + gap);
    });
  }
  return result;
}

/// Averages each column over `radius` samples either way, and swaps the axes so that the next call does the rows.
Plane BlurAndTranspose(Plane plane, int radius) {
  Plane result({plane.size.y, plane.size.x});
  std::vector<float> sums(plane.size.x);
  for (int y = -2 * radius; y < plane.size.y; ++y) {
    const float* entering = plane.Row(y + radius);
    const float* leaving = plane.Row(y - radius);
    for (int x = 0; x < plane.size.x; ++x) {
      sums[x] += entering[x];
      if (y < 0) continue;
      result.Row(x)[y] = sums[x] / static_cast<float>(2 * radius + 1);
      sums[x] -= leaving[x];
    }
  }
  return result;
}

/// Blurring a distance leaves straight edges where they are and rounds the corners, inner and outer alike.
Plane RoundedShape(glm::ivec2 size, int blurRadius, const CellTest& inside) {
  Plane shape = SquaredDistanceTo(size, inside);
  const Plane depth = SquaredDistanceTo(size, std::not_fn(inside));
  for (std::size_t i = 0; i < shape.values.size(); ++i) {
    shape.values[i] = std::sqrt(shape.values[i]) - std::sqrt(depth.values[i]);
  }
  for (int pass = 0; pass < 4; ++pass) shape = BlurAndTranspose(std::move(shape), blurRadius);
  return shape;
}

/// Between -1 and 1, and never quite repeating.
float Wobble(Vec2 p) {
  return 0.5F * std::sin(p.x * 1.13F + p.y * 0.47F) + 0.3F * std::sin(p.y * 1.71F - p.x * 0.61F + 2) +
         0.2F * std::sin(p.x * 2.9F + p.y * 2.3F + 4);
}

}  // namespace

GroundField::GroundField(const TileGrid& grid)
    : _cells(grid.Size() + 2 * kMargin),
      _size(_cells * kSamples),
      _samples(static_cast<std::size_t>(_size.x) * _size.y),
      _extremes(static_cast<std::size_t>(_cells.x) * _cells.y) {
  Plane land = RoundedShape(_size, 2, [&](glm::ivec2 cell) { return grid.IsLand(cell); });
  Plane path = RoundedShape(_size, 3,
                            [&](glm::ivec2 cell) { return grid.IsWalkable(cell) && grid.At(cell) != Terrain::Ground; });
  Plane plaza = RoundedShape(_size, 4, [&](glm::ivec2 cell) { return grid.At(cell) == Terrain::Plaza; });

  // From the top down, because the waterline is the land swept downwards by the height of its cliff.
  for (int y = _size.y - 1; y >= 0; --y) {
    for (int x = 0; x < _size.x; ++x) {
      const float wobble = Wobble({PlaceOf(x), PlaceOf(y)});
      land.Row(y)[x] += 0.09F * wobble - 0.05F;
      float waterline = kInfinity;
      for (int up = 0; up <= kCliffSamples; ++up) waterline = std::min(waterline, land.Row(y + up)[x]);

      const glm::vec4 sample(land.Row(y)[x], waterline, path.Row(y)[x] - 0.08F * wobble - 0.04F, plaza.Row(y)[x]);
      _samples[static_cast<std::size_t>(y) * _size.x + x] = sample;
      Extremes& extremes = _extremes[static_cast<std::size_t>(y / kSamples) * _cells.x + x / kSamples];
      extremes = {glm::min(extremes.low, sample), glm::max(extremes.high, sample)};
    }
  }
}

glm::vec4 GroundField::At(Vec2 point) const {
  const glm::ivec2 at = glm::clamp(glm::ivec2((point + float{kMargin}) * float{kSamples}), {0, 0}, _size - 1);
  return _samples[static_cast<std::size_t>(at.y) * _size.x + at.x];
}

bool GroundField::Needs(glm::ivec2 cell, DrawList::Shading shading) const {
  using enum DrawList::Shading;
  cell += kMargin;
  if (cell.x < 0 || cell.y < 0 || cell.x >= _cells.x || cell.y >= _cells.y) return shading == OpenSurround;

  // Covers the outline, and what lies between the cell's outermost samples and its edge.
  constexpr float kSlack = 0.2F;
  const auto& [low, high] = _extremes[static_cast<std::size_t>(cell.y) * _cells.x + cell.x];
  switch (shading) {
    case OpenSurround:
      return low.y >= kShallowsWidth;
    case Shallows:
      return low.y < kShallowsWidth && high.y > -kSlack;
    case Cliff:
      return low.y < kSlack && high.x > -kSlack;
    default:
      return low.x < kSlack;
  }
}

}  // namespace bk
