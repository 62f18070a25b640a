#pragma once

#include <string>

#include "engine/content/authored.h"

namespace bk {

/// A data asset: one file under content/data whose `type` names the class. It is loaded once, when first referred to,
/// and lives for the run, so what the game writes into it stays.
class Asset : public Authored {
 public:
  /// Its path under content/data, without the extension.
  const std::string& AssetPath() const { return _assetPath; }
  /// The last part of that path.
  std::string AssetName() const { return _assetPath.substr(_assetPath.rfind('/') + 1); }
  /// Fixed for the run, and different for every asset.
  int InstanceId() const { return _instanceId; }

 protected:
  /// Once its fields are read. Assets that refer back to it may not have theirs yet.
  virtual void OnLoaded() {}

 private:
  friend class Content;

  std::string _assetPath;
  int _instanceId = 0;

  AUTHORED(Asset, Authored)
};

/// An asset that the game makes at run time and owns itself.
template <std::derived_from<Asset> T>
std::shared_ptr<T> MakeAsset() {
  return std::shared_ptr<T>(static_cast<T*>(T::StaticType().New().release()));
}

}  // namespace bk
