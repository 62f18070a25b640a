#include "engine/base/ref.h"

#include <cstdlib>
#include <deque>
#include <vector>

#include "platform/log.h"

namespace bk {
namespace {

/// A cell counts the objects that have used it, so a reused cell never revives an old `Ref`.
struct Cells {
  std::deque<std::uint64_t> all;
  std::vector<std::uint64_t*> free;
};

Cells& GetCells() {
  static auto* cells = new Cells;  // Never freed: a static Ref may be read at any point of the shutdown.
  return *cells;
}

}  // namespace

Object::Object() {
  Cells& cells = GetCells();
  if (cells.free.empty()) cells.free.push_back(&cells.all.emplace_back());
  _lifetime._cell = cells.free.back();
  _lifetime._generation = *_lifetime._cell;
  cells.free.pop_back();
}

Object::~Object() {
  ++*_lifetime._cell;
  GetCells().free.push_back(_lifetime._cell);
}

void AbortOnEmptyRef(const char* where) {
  Log::Error("Used a reference to nothing in {}", where);
  std::abort();
}

}  // namespace bk
