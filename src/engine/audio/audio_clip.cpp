/*
 * Turns a name in content into a clip on a shared sound file; a null node gives the empty clip.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_file.h"
#include "engine/content/content.h"

namespace bk {

AudioClip AudioClip::FromContent(const Node& node, Binder& /*binder*/) {
  AudioClip clip;
  if (node.IsNull()) return clip;

  Content& content = Content::Instance();
  const std::string path = "audio/" + node.Text() + ".ogg";
  if (!content.HasFile(path)) node.Fail("there is no sound " + path);
  content.NoteNamedFile(path);
  clip._file = Audio::Instance().GetFile(content.FullPath(path));
  // Asking for the length opens the file, so this is left for later. A file that can't be decoded
  // has length 0. The captures are copies because the locals may be gone by then.
  content.Defer([clip, node, path] {
    if (clip.Length() <= 0) node.Fail(path + " can't be played");
  });
  return clip;
}

float AudioClip::Length() const { return _file ? _file->Length() : 0; }

}  // namespace bk
