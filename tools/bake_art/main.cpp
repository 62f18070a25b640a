// Bakes a folder of SVG drawings into atlas pages and their index, redoing only what has changed.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <thread>

#include "bake_art/packing.h"

namespace bk::baker {
namespace {

namespace fs = std::filesystem;

/// Rethrows what a job throws.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  // The workers draw indexes from one shared counter, so each job runs once and a slow one holds
  // up only its own worker. A job that throws ends its worker, while the others carry on. The
  // futures wait for their threads when destroyed, so `next` and `job` outlive every use.
  std::atomic<std::size_t> next = 0;
  // The library may answer 0 when it can't tell the number of cores, hence the lower bound.
  std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1U, 8U));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t i = next++; i < count; i = next++) job(i);
    });
  }
  for (auto& worker : workers) worker.get();
}

std::vector<Drawing> PrepareDrawings(const fs::path& art, const fs::path& cache) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(art)) {
    if (entry.path().extension() == ".svg") files.push_back(entry.path());
  }
  // A folder is listed in no fixed order, but packing and page names depend on the order of the
  // drawings.
  std::ranges::sort(files);

  std::vector<Drawing> drawings(files.size());
  InParallel(files.size(), [&](std::size_t i) {
    try {
      // Each job writes only its own element of a vector that never grows, so no lock is needed.
      // The name is the path below the art folder without its extension: "a/b.svg" becomes "a/b".
      drawings[i] = PrepareDrawing(files[i], files[i].lexically_relative(art).replace_extension().string(), cache);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", files[i].string(), error.what()));
    }
  });
  return drawings;
}

/// A page is named after what is on it, so one that exists is up to date.
std::string PageName(const PagePlan& page) {
  std::string contents;
  for (const auto& [drawing, at] : page.placements)
    contents += fmt::format("{} {} {} ", drawing->fingerprint, at.x, at.y);
  return Fingerprint(contents);
}

void BakePage(const PagePlan& plan, const fs::path& file, const fs::path& cache) {
  Bitmap page(plan.size);
  for (const auto& [drawing, at] : plan.placements) {
    Bitmap pixels = CachedPixels(*drawing, cache);
    // The cached pixels include their padding, and so does the place, so the rows are copied as
    // they are.
    for (int y = 0; y < pixels.size.y; ++y) std::copy_n(&pixels.At({0, y}), pixels.size.x, &page.At({at.x, at.y + y}));
  }
  page.Save(file);
}

/// The game's side of this format is in engine/render/picture.cpp.
void WriteIndex(const std::vector<PagePlan>& pages, const fs::path& file) {
  const auto pair = [](auto v) { return fmt::format("{} {}", v.x, v.y); };
  // Written beside the old index and renamed over it at the end, so a failure halfway leaves the
  // old one whole.
  const fs::path unfinished = fs::path(file) += ".new";
  std::ofstream index(unfinished);
  index.exceptions(std::ios::failbit | std::ios::badbit);
  for (const PagePlan& page : pages) {
    index << fmt::format("{}.page {} {}\n", PageName(page), pair(page.size), page.placements.size());
    for (const auto& [drawing, at] : page.placements) {
      // The last pair skips the padding and points at the ink's rectangle: a placement at (24, 0)
      // is listed as (28, 4).
      index << "  " << std::quoted(drawing->name)
            << fmt::format(" {} {} {} {} {} {} {}\n", pair(drawing->size), pair(drawing->pivot),
                           fmt::join(drawing->slices, " "), pair(drawing->canvas), pair(drawing->inkedAt),
                           pair(drawing->inkedSize), pair(at + kPadding));
    }
  }
  // Closing flushes what is left, and throws if that fails, before the rename can happen.
  index.close();
  fs::rename(unfinished, file);
}

void RemoveAllBut(const fs::path& folder, const std::set<std::string>& stems) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!stems.contains(entry.path().stem().string())) fs::remove(entry.path());
  }
}

void Bake(const fs::path& art, const fs::path& output) {
  const fs::path cache = output / "cache";
  const fs::path pageFolder = output / "pages";
  fs::create_directories(cache);
  fs::create_directories(pageFolder);

  // The plans hold pointers into this vector, so it must stay put until the last PageName below.
  const std::vector<Drawing> drawings = PrepareDrawings(art, cache);
  const std::vector<PagePlan> pages = Pack(drawings);
  InParallel(pages.size(), [&](std::size_t i) {
    const fs::path file = pageFolder / (PageName(pages[i]) + ".page");
    if (!fs::exists(file)) BakePage(pages[i], file, cache);
  });
  WriteIndex(pages, output / "index.txt");

  std::set<std::string> inUse;
  for (const Drawing& drawing : drawings) inUse.insert(drawing.fingerprint);
  for (const PagePlan& page : pages) inUse.insert(PageName(page));
  // Old files go last, when the new index no longer names them. A drawing's two cache files share
  // one stem, so one entry keeps both.
  RemoveAllBut(cache, inUse);
  RemoveAllBut(pageFolder, inUse);
}

}  // namespace
}  // namespace bk::baker

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "Usage: bake_art ART_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  try {
    bk::baker::Bake(argv[1], argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
