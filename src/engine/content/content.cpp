/*
 * Finds the authored files and keeps what is made of them. Document parses a file into nodes, from
 * which GetAsset makes assets and GetBlueprint makes the descriptions that templates and scenes
 * are built from. Documents, assets, blueprints and template sources stay in maps whose elements
 * don't move as they grow, so the references handed out stay valid while the Content lives. Most
 * lookups take the node that asked, so that an error points at the place which named the missing
 * or unsuitable thing.
 */
#include "engine/content/content.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/content/binder.h"
#include "engine/content/blueprint.h"

namespace bk {
namespace {

std::string TemplatePath(const std::string& name) { return "templates/" + name + ".yaml"; }
std::string ScenePath(const std::string& name) { return "scenes/" + name + ".yaml"; }

}  // namespace

Content::Content(std::filesystem::path root) : _root(std::move(root)) {}

Content::~Content() = default;

std::optional<std::string> Content::ReadText(const std::string& path) const {
  // A provided text wins over a file of the same path on disk.
  if (const auto provided = _provided.find(path); provided != _provided.end()) return provided->second;
  const std::ifstream file(FullPath(path), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

bool Content::HasFile(const std::string& path) const {
  // With an error code, a path that can't be examined counts as no file instead of throwing.
  std::error_code ignored;
  return _provided.contains(path) || std::filesystem::is_regular_file(FullPath(path), ignored);
}

std::vector<std::string> Content::List(const std::string& folder, std::string_view extension) const {
  // The set sorts the names and merges a file that is both on disk and provided.
  std::set<std::string> names;
  const auto add = [&](const std::filesystem::path& relative) {
    // Provided files may lie outside the folder: data/a.yaml relative to scenes is ../data/a.yaml,
    // which is dropped here.
    if (relative.extension() != extension || *relative.begin() == "..") return;
    names.insert(std::filesystem::path(relative).replace_extension().generic_string());
  };
  // A folder that doesn't exist on disk gives an empty iteration, so provided files in it are
  // still listed.
  std::error_code missingFolder;
  for (const auto& file : std::filesystem::recursive_directory_iterator(FullPath(folder), missingFolder)) {
    add(file.path().lexically_relative(FullPath(folder)));
  }
  for (const auto& provided : _provided) add(std::filesystem::path(provided.first).lexically_relative(folder));
  return {names.begin(), names.end()};
}

const Node& Content::Document(const std::string& path, const Node& wantedBy) {
  if (const auto known = _documents.find(path); known != _documents.end()) return known->second;
  const auto text = ReadText(path);
  if (!text) wantedBy.Fail(fmt::format("there is no file content/{}", path));
  // The right side is evaluated first, so a file that fails to parse leaves no empty entry to be
  // found later.
  return _documents[path] = Node::Parse(*text, "content/" + path);
}

void Content::Provide(const std::string& path, std::string text) { _provided[path] = std::move(text); }

// Merges an asset's fields over those of its base, and so on down the chain. If the base has speed
// 2 and size 1 and the asset has speed 3, the result has speed 3 and size 1. The asset itself is
// depth 0, so sixteen bases are accepted and a cycle is stopped at depth 17.
Node Content::AssetFields(const std::string& name, const Node& wantedBy, int depth) {
  constexpr int kMostBases = 16;
  if (depth > kMostBases) wantedBy.Fail("this asset is its own base");
  const Node& fields = Document("data/" + name + ".yaml", wantedBy);
  const Node* base = fields.Find("base");
  return base ? AssetFields(base->Text(), *base, depth + 1).OverriddenBy(fields) : fields;
}

Asset& Content::GetAsset(const std::string& name, const TypeInfo& type, const Node& wantedBy) {
  Asset* asset = nullptr;
  if (const auto known = _assets.find(name); known != _assets.end()) {
    asset = known->second.get();
  } else {
    const Node fields = AssetFields(name, wantedBy, 0);
    const Node& typeName = fields.At("type");
    const TypeInfo* ownType = TypeInfo::Find(typeName.Text());
    // A class that can't be created with new has no construct function, so naming an abstract type
    // fails here too.
    if (!ownType || !ownType->construct || !ownType->IsA(Asset::StaticType())) {
      typeName.Fail(fmt::format("unknown asset type \"{}\"", typeName.Text()));
    }
    // It is listed before its fields are read, so assets can refer to each other.
    asset = static_cast<Asset*>(ownType->New().release());
    _assets[name].reset(asset);
    asset->_assetPath = name;
    asset->_instanceId = ++_assetsLoaded;
    Binder binder;
    // These two keys were used above to find the class and the base, and are not fields of the
    // asset.
    ownType->Read(*asset, fields, binder, {"type", "base"});
    asset->OnLoaded();
  }
  // Checked for known assets as well, since the same name may be asked for as different types and
  // callers cast the result without a check.
  if (!asset->GetTypeInfo().IsA(type)) {
    wantedBy.Fail(fmt::format("\"{}\" is a {}, not a {}", name, asset->GetTypeInfo().name, type.name));
  }
  return *asset;
}

// Only makes sure that the file exists. The tree is built when Root is first called, so naming a
// template doesn't load it.
TemplateSource& Content::GetTemplate(const std::string& name, const Node& wantedBy) {
  if (!_templates.contains(name) && !HasFile(TemplatePath(name))) {
    wantedBy.Fail(fmt::format("there is no template \"{}\"", name));
  }
  return _templates.try_emplace(name, name).first->second;
}

std::unique_ptr<Entity> Content::BuildTemplate(const std::string& name) {
  return GetBlueprint(TemplatePath(name), {})->Build();
}

std::unique_ptr<Entity> Content::BuildScene(const std::string& name) {
  // For the name "intro", scenes/intro.yaml is tried first and then intro.yaml in the content
  // folder itself.
  const std::string path = HasFile(ScenePath(name)) ? ScenePath(name) : name + ".yaml";
  // A scene is large and loaded rarely, so only its bases are worth keeping.
  Blueprint scene;
  scene.name = name;
  scene.Apply(Document(path));
  if (!scene.components.empty()) scene.components.front().key.Fail("a scene's components belong on its children");
  return scene.Build();
}

std::shared_ptr<const Blueprint> Content::GetBase(const Node& name) {
  const std::string asTemplate = TemplatePath(name.Text());
  // A template wins over a scene of the same name.
  if (_blueprints.contains(asTemplate) || HasFile(asTemplate)) return GetBlueprint(asTemplate, name);
  if (!HasFile(ScenePath(name.Text()))) name.Fail(fmt::format("there is no template or scene \"{}\"", name.Text()));
  return GetBlueprint(ScenePath(name.Text()), name);
}

std::shared_ptr<const Blueprint> Content::GetBlueprint(const std::string& path, const Node& wantedBy) {
  if (const auto known = _blueprints.find(path); known != _blueprints.end()) return known->second;
  // Meeting a path whose blueprint is still being put together means a cycle, such as a file based
  // on another that is based on the first. Without this mark the loading would never end.
  if (!_blueprintsUnderWay.insert(path).second) wantedBy.Fail("this contains itself");
  const auto blueprint = std::make_shared<Blueprint>();
  blueprint->name = std::filesystem::path(path).stem();
  try {
    blueprint->Apply(Document(path, wantedBy));
  } catch (const ContentError&) {
    // If the mark stayed, a later request for this path would be told that it contains itself
    // instead of the real fault.
    _blueprintsUnderWay.erase(path);
    throw;
  }
  _blueprintsUnderWay.erase(path);
  // Stored only after Apply has succeeded, so a half-filled blueprint is never handed out.
  return _blueprints[path] = blueprint;
}

void Content::NoteNamedFile(std::string path) {
  if (_collectsChecks) _namedFiles.insert(std::move(path));
}

void Content::Defer(std::function<void()> check) {
  // In play the check is dropped, not kept for later, so CollectDeferredChecks has to be called
  // before content is loaded.
  if (_collectsChecks) _deferredChecks.push_back(std::move(check));
}

}  // namespace bk
