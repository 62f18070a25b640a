#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/service.h"
#include "engine/content/asset.h"
#include "engine/content/node.h"
#include "engine/content/template.h"

namespace bk {

struct Blueprint;

/// The authored files. Each is read once, when first needed; a fault in one throws a `ContentError`.
/// Paths are relative to the content folder and use slashes.
class Content : public Service<Content> {
 public:
  explicit Content(std::filesystem::path root);
  ~Content();

  template <std::derived_from<Asset> T>
  static T& LoadAsset(const std::string& name) {
    return static_cast<T&>(Instance().GetAsset(name, T::StaticType(), {}));
  }
  template <class T = Entity>
  static Template<T> LoadTemplate(const std::string& name) {
    return Template<T>(Instance().GetTemplate(name, {}));
  }

  /// A file's text, or none if there is no such file.
  std::optional<std::string> ReadText(const std::string& path) const;
  bool HasFile(const std::string& path) const;
  std::filesystem::path FullPath(const std::string& path) const { return _root / path; }
  /// The files of one extension (".yaml") in or below a folder, sorted, relative to it and without the extension.
  std::vector<std::string> List(const std::string& folder, std::string_view extension) const;
  /// `wantedBy` is the place to blame when the file is missing.
  const Node& Document(const std::string& path, const Node& wantedBy = {});
  /// Adds a file, or stands in for one, before it is first read. For tests and tools.
  void Provide(const std::string& path, std::string text);

  Asset& GetAsset(const std::string& name, const TypeInfo& type, const Node& wantedBy);
  TemplateSource& GetTemplate(const std::string& name, const Node& wantedBy);
  /// A new inert tree. A scene's is an object whose children are the scene's roots.
  std::unique_ptr<Entity> BuildTemplate(const std::string& name);
  std::unique_ptr<Entity> BuildScene(const std::string& name);
  /// The description of the template, or else the scene piece, that a `base` names.
  std::shared_ptr<const Blueprint> GetBase(const Node& name);

  /// Checks that would load further files are skipped in play; `validate_content` turns them on and runs them.
  void CollectDeferredChecks() { _collectsChecks = true; }
  void Defer(std::function<void()> check);
  std::vector<std::function<void()>> TakeDeferredChecks() { return std::exchange(_deferredChecks, {}); }
  /// The drawings and sounds that the content loaded so far names, by their paths. Kept only along with the checks.
  const std::set<std::string>& NamedFiles() const { return _namedFiles; }
  void NoteNamedFile(std::string path);

 private:
  std::shared_ptr<const Blueprint> GetBlueprint(const std::string& path, const Node& wantedBy);
  Node AssetFields(const std::string& name, const Node& wantedBy, int depth);

  std::filesystem::path _root;
  std::map<std::string, std::string> _provided;
  std::map<std::string, Node> _documents;
  std::map<std::string, std::shared_ptr<const Blueprint>> _blueprints;
  std::set<std::string> _blueprintsUnderWay;
  std::map<std::string, std::unique_ptr<Asset>> _assets;
  std::map<std::string, TemplateSource> _templates;
  std::vector<std::function<void()>> _deferredChecks;
  std::set<std::string> _namedFiles;
  int _assetsLoaded = 0;
  bool _collectsChecks = false;
};

}  // namespace bk
