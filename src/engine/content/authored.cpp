/*
 * Keeps the table of authored classes by name and does the work that goes through their type
 * information: finding, making, reading and copying. Reading and copying walk the lineage, and
 * each class in it handles just the fields it declares itself.
 */
#include "engine/content/authored.h"

#include <fmt/format.h>

#include <map>

#include "engine/content/register.h"

namespace bk {
namespace {

// Built on first use, so a class can be enlisted while other static objects are still being
// initialised, in any order.
std::map<std::string_view, const TypeInfo*>& Registry() {
  static std::map<std::string_view, const TypeInfo*> registry;
  return registry;
}

}  // namespace

// The first class under a name stays; a second gets false. The table holds a pointer and a view of
// the name, so `type` must outlive it.
bool TypeAccess::Enlist(const TypeInfo& type) { return Registry().emplace(type.name, &type).second; }

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
  std::vector<const TypeInfo*> all;
  for (const auto& entry : Registry()) all.push_back(entry.second);
  return all;
}

const TypeInfo::Method* TypeInfo::FindMethod(std::string_view methodName) const {
  // Goes from the class up to its topmost base, so a derived class's method hides an inherited one
  // of the same name.
  for (auto type = lineage.rbegin(); type != lineage.rend(); ++type) {
    const auto found = std::ranges::find((*type)->methods, methodName, &Method::name);
    if (found != (*type)->methods.end()) return &*found;
  }
  return nullptr;
}

// `construct` must not be null, so abstract classes are for the caller to rule out. The type is
// set after the constructor has run, so constructors can't use `GetTypeInfo`.
std::unique_ptr<Authored> TypeInfo::New() const {
  std::unique_ptr<Authored> object(construct());
  object->_type = this;
  return object;
}

std::unique_ptr<Component> TypeInfo::NewComponent() const {
  // The cast is unchecked: call this only on a component class.
  return std::unique_ptr<Component>(static_cast<Component*>(New().release()));
}

void TypeInfo::Read(Authored& object, const Node& fields, Binder& binder,
                    std::initializer_list<std::string_view> ignoredKeys) const {
  for (const Node::Entry& field : fields.Entries()) {
    const std::string& key = field.key.Text();
    if (std::ranges::find(ignoredKeys, key) != ignoredKeys.end()) continue;
    const auto reads = [&](const TypeInfo* type) { return type->readOwnField(object, key, field.value, binder); };
    // Stops at the first class that takes the key, starting with the most derived one. A key that
    // none takes is an error, which catches misspelt fields.
    if (std::none_of(lineage.rbegin(), lineage.rend(), reads)) {
      field.key.Fail(fmt::format("{} has no field \"{}\"", name, key));
    }
  }
}

void TypeInfo::Copy(const Authored& from, Authored& to, const Remapping& remapping) const {
  for (const TypeInfo* type : lineage) type->copyOwnFields(from, to, remapping);
}

}  // namespace bk
