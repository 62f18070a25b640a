#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/render/picture.h"

namespace bk {

/// The name of a method that a clip calls. Some registered class must have it, without an argument.
struct AnimationEventName {
  static AnimationEventName FromContent(const Node& node, Binder& binder);
  bool operator<(const AnimationEventName& other) const { return method < other.method; }

  std::string method;
};

/// One motion. Every time in it is a share of its length, from 0 to 1.
struct AnimationClip {
  /// How the drawing is moved, turned and squashed about its pivot.
  Affine PoseAt(float time) const;
  /// The farthest from the pivot that any of its poses takes a point which lay within `radius` of it.
  float Reach(float radius) const;

  float length = 1;
  bool loop = true;
  /// Shown for equal times.
  std::vector<Picture> frames;
  Curve<Vec2> offset;
  Curve<float> angle;
  /// Degrees turned over its length on top of that, at a steady pace.
  float spin = 0;
  Curve<Vec2> scale;
  /// If given, it sets the sprite's colour.
  Curve<Color> tint;
  std::map<AnimationEventName, float> events;

  AUTHORED_RECORD(AnimationClip, length, loop, frames, offset, angle, spin, scale, tint, events)
};

/// The states of an animator, each with the clip of its name. It carries its own pictures, so any sprite that is given
/// a unit's set looks like that unit.
class AnimationSet final : public Asset {
 public:
  using Clips = std::map<std::string, AnimationClip, std::less<>>;

  const Clips& GetClips() const { return _clips; }
  const AnimationClip* FindClip(std::string_view name) const;
  /// The one that plays until another is asked for. A set with a single clip needn't name it.
  const std::string& DefaultState() const { return _default; }
  /// None when neither the clip nor the set has a picture, and the sprite keeps its own.
  Picture PictureAt(const AnimationClip& clip, float time) const;

 private:
  void OnLoaded() override;

  Picture _sprite;
  std::string _default;
  Clips _clips;

  AUTHORED(AnimationSet, Asset, _sprite, _default, _clips)
};

}  // namespace bk
