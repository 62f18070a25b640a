#pragma once

namespace bk {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutSine,
  InOutSine,
  OutCirc,
  OutBack,
};

/// Takes progress in [0, 1] to eased progress; exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

}  // namespace bk
