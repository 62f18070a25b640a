#pragma once

namespace bk {

enum class AudioOutput {
  Silent,
  Speakers,  ///< Silent on a machine without a sound device.
  Capture,   ///< Mixed in step with the engine's real-time clock, for `Audio::TakeCapture`.
};

}  // namespace bk
