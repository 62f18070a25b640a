/*
 * Loads the index of the baked art on the first lookup and hands out pictures as pointers into it.
 * Each page's entry is followed by its pictures, whose positions are converted from y down to y up
 * as they are read. Pages and pictures stay in place once stored, because the handles point at
 * them.
 */
#include "engine/render/picture.h"

#include <deque>
#include <fstream>
#include <iomanip>
#include <map>

#include "engine/content/content.h"
#include "engine/render/atlas_page.h"
#include "platform/paths.h"
#include "platform/startup_error.h"

namespace bk {
namespace {

std::istream& operator>>(std::istream& stream, Vec2& v) { return stream >> v.x >> v.y; }

/// What tools/bake_art has written. It counts y from the top.
class AtlasIndex {
 public:
  explicit AtlasIndex(const std::filesystem::path& folder) {
    std::ifstream index(folder / "index.txt");
    if (!index) throw platform::StartupError("The baked art is missing from " + folder.string());

    std::string file;
    Vec2 size;
    for (int count = 0; index >> file >> size >> count;) {
      // A deque keeps its elements where they are as it grows, so the page pointers held by
      // earlier pictures stay valid.
      const BakedPage& page = _pages.emplace_back(folder / "pages" / file, size);
      while (count-- > 0) ReadPicture(index, page);
    }
  }

  const Picture::Data* Find(std::string_view name) const {
    const auto found = _pictures.find(name);
    return found == _pictures.end() ? nullptr : &found->second;
  }

 private:
  void ReadPicture(std::istream& index, const AtlasPage& page) {
    Picture::Data data{.page = &page};
    Slices& slices = data.slices;
    Vec2 canvas;
    Vec2 inkedAt;
    Vec2 inkedSize;
    Vec2 onPage;
    index >> std::quoted(data.name) >> data.size >> data.pivot >> slices.left >> slices.top >> slices.right >>
        slices.bottom >> canvas >> inkedAt >> inkedSize >> onPage;
    if (!index) throw platform::StartupError("The index of the baked art is damaged");

    data.pivot.y = data.size.y - data.pivot.y;
    // On a canvas 100 high, ink that starts 10 from the top and is 30 high starts 60 from the
    // bottom.
    inkedAt.y = canvas.y - inkedAt.y - inkedSize.y;
    data.inked = {inkedAt / canvas, (inkedAt + inkedSize) / canvas};
    const Vec2 pageSize = page.Size();
    // Texture coordinates still count from the top, so the low corner takes the larger v. Ink 100
    // high at 200 on a page 1000 high runs from 0.3 at its bottom to 0.2 at its top.
    data.uv = {(onPage + Vec2(0, inkedSize.y)) / pageSize, (onPage + Vec2(inkedSize.x, 0)) / pageSize};
    _pictures.emplace(data.name, data);
  }

  std::deque<BakedPage> _pages;
  std::map<std::string, Picture::Data, std::less<>> _pictures;
};

}  // namespace

const Picture::Data Picture::kNone{.inked = {{0, 0}, {1, 1}}};

Picture Picture::Find(std::string_view name) {
  // Never destroyed, so that a handle is good for as long as the program runs.
  static const AtlasIndex& index = *new AtlasIndex(platform::ProgramDirectory() / "art");
  Picture picture;
  if (const Data* data = index.Find(name)) picture._data = data;
  return picture;
}

// A null node is a valid way to ask for no picture, while a name that is not in the index fails at
// the node.
Picture Picture::FromContent(const Node& node, Binder& /*binder*/) {
  if (node.IsNull()) return {};
  const Picture picture = Find(node.Text());
  if (!picture) node.Fail("unknown picture \"" + node.Text() + "\"");
  Content::Instance().NoteNamedFile("art/" + picture.Name() + ".svg");
  return picture;
}

}  // namespace bk
