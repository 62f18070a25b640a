#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace bk {

/// Stays round under an uneven scale, by taking the larger one.
class CircleCollider final : public Collider {
 public:
  float Radius() const { return _radius; }

 private:
  Shape Trace(const Affine& toWorld) const override;

  float _radius = 0.5F;

  AUTHORED(CircleCollider, Collider, _radius)
};

/// A rectangle centred on the offset.
class BoxCollider final : public Collider {
 public:
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { Change(_size, size); }

 private:
  Shape Trace(const Affine& toWorld) const override;

  Vec2 _size{1};

  AUTHORED(BoxCollider, Collider, _size)
};

/// The area inside a closed path. A solid one has to be convex; for queries and triggers any will do.
class PolygonCollider final : public Collider {
 public:
  const std::vector<Vec2>& Path() const { return _path; }
  void SetPath(std::vector<Vec2> path) { Change(_path, std::move(path)); }

 private:
  Shape Trace(const Affine& toWorld) const override;

  std::vector<Vec2> _path;

  AUTHORED(PolygonCollider, Collider, _path)
};

/// An open chain of lines, in its object's space.
class EdgeCollider final : public Collider {
 public:
  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(std::vector<Vec2> points) { Change(_points, std::move(points)); }

 private:
  Shape Trace(const Affine& toWorld) const override;

  std::vector<Vec2> _points;

  AUTHORED(EdgeCollider, Collider, _points)
};

}  // namespace bk
