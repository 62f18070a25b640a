#pragma once

namespace bk {

class Binder;
class Node;

/// Names a build spot of a level's rows, which is no object yet when the file is read: `t` is the first of that
/// character in reading order, and `h#2` the second. `LevelLayout::Spot` gives the spot itself.
class SpotName {
 public:
  /// The rows must come earlier in the file.
  static SpotName FromContent(const Node& node, Binder& binder);

  int MarkIndex() const { return _markIndex; }

 private:
  int _markIndex = -1;
};

}  // namespace bk
