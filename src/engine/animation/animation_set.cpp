/*
 * Checks authored animation clips and samples them. Event names are checked against the registered
 * types in a deferred step, and the set's default, lengths and event times in `OnLoaded`. After
 * that, a clip gives its pose and the set its picture for a time between 0 and 1.
 */
#include "engine/animation/animation_set.h"

#include <fmt/format.h>

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(AnimationSet)

AnimationEventName AnimationEventName::FromContent(const Node& node, Binder& /*binder*/) {
  Content::Instance().Defer([node] {
    const auto handles = [&node](const TypeInfo* type) {
      const TypeInfo::Method* method = type->FindMethod(node.Text());
      Binder none;
      return method && method->readArgument({}, none);
    };
    if (std::ranges::none_of(TypeInfo::All(), handles)) node.Fail("no class handles the event " + node.Text());
  });
  return {node.Text()};
}

Affine AnimationClip::PoseAt(float time) const {
  // With an angle of 10 and a spin of 360, a time of 0.25 gives 10 + 90 = 100 degrees.
  return Affine::From(offset.Evaluate(time), Rotation(angle.Evaluate(time) + spin * time),
                      scale.Evaluate(time, Vec2(1)));
}

// An upper bound, as the largest offset and stretch may belong to different moments. Offsets of
// (3, 0) and (0, 4) count as (3, 4), so 5; with a radius of 2 and a scale of 1.5 the result is 5 +
// 3 = 8.
float AnimationClip::Reach(float radius) const {
  const auto largest = [](const Curve<Vec2>& curve) {
    Vec2 most(0);
    for (const auto& key : curve.Keys()) most = glm::max(most, glm::abs(key.value));
    return most;
  };
  const Vec2 stretch = largest(scale);
  return Length(largest(offset)) + radius * std::max({stretch.x, stretch.y, 1.0F});
}

void AnimationSet::OnLoaded() {
  const auto fail = [this](const std::string& message) {
    Content::Instance().Document("data/" + AssetPath() + ".yaml").Fail(message);
  };
  if (_default.empty() && _clips.size() == 1) _default = _clips.begin()->first;
  if (!FindClip(_default)) fail("\"default\" must name one of the clips");
  for (const auto& [name, clip] : _clips) {
    // Negated so that NaN fails too; `Animator` divides by this length.
    if (!(clip.length > 0)) fail(fmt::format("the clip {} has no length", name));
    for (const auto& [event, time] : clip.events) {
      if (time <= 0 || time > 1) fail(fmt::format("{} must come at a share of {} in (0, 1]", event.method, name));
    }
  }
}

const AnimationClip* AnimationSet::FindClip(std::string_view name) const {
  const auto found = _clips.find(name);
  return found == _clips.end() ? nullptr : &found->second;
}

Picture AnimationSet::PictureAt(const AnimationClip& clip, float time) const {
  if (clip.frames.empty()) return _sprite;
  // Four frames at 0.6 give 2.4, so frame 2. Time 1 gives 4, which the next line limits to 3.
  const auto frame = static_cast<std::size_t>(time * static_cast<float>(clip.frames.size()));
  return clip.frames[std::min(frame, clip.frames.size() - 1)];
}

}  // namespace bk
