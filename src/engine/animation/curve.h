#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/content/codec.h"

namespace bk {

/// Values at given times, eased from each to the next. In content, pairs in rising order of time: [0: 1, 0.2: 0].
template <class T>
class Curve {
 public:
  struct Key {
    float time;
    T value;
  };

  static Curve FromContent(const Node& node, Binder& binder) {
    Curve curve;
    for (const Node& pair : node.Items()) {
      if (!pair.IsMap() || pair.Entries().size() != 1) pair.Fail("expected [time: value, ...]");
      const auto& [time, value] = pair.Entries().front();
      Key key{static_cast<float>(time.Number()), {}};
      if (!curve.IsEmpty() && key.time <= curve._keys.back().time) time.Fail("a curve's times must rise");
      ReadValue(value, key.value, binder);
      curve._keys.push_back(key);
    }
    return curve;
  }

  bool IsEmpty() const { return _keys.empty(); }
  const std::vector<Key>& Keys() const { return _keys; }

  /// Holds its first and last values beyond its ends. An empty curve gives `otherwise`.
  T Evaluate(float time, T otherwise = T(0)) const {
    if (_keys.empty()) return otherwise;
    const auto next = std::ranges::find_if(_keys, [time](const Key& key) { return key.time > time; });
    if (next == _keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == _keys.end()) return last.value;
    const float t = Eased(Ease::InOutQuad, (time - last.time) / (next->time - last.time));
    return last.value * (1 - t) + next->value * t;
  }

 private:
  std::vector<Key> _keys;
};

}  // namespace bk
