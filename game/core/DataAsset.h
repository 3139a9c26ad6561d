#pragma once
// Typed data assets: a designer field that names an asset ("set": "Body0") resolves it
// through the AssetLibrary and parses it into a C++ record once. A record type provides
//
//   static constexpr const char* kKind = "AnimationSet";
//   static AnimationSet read(const eng::Value& asset, std::string_view source);
//
// or, when the record names other assets, read(asset, source, library) with the library to find
// them in.
//
// read() logs bad members (naming the source and the field) and keeps defaults; it never fails.
// Parsed records are cached for the whole run, keyed by the identity of the asset's data, so
// every lookup of the same asset answers the same record, also across scene changes.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/MemberReader.h"
#include "engine/data/Value.h"

namespace game {

/// How log lines name an asset.
inline std::string assetSource(std::string_view kind, std::string_view name) {
  return eng::log::concat(kind, " \"", name, "\"");
}

template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  /// Resolves the name in the library now; a missing asset leaves the reference empty (with one
  /// log line).
  AssetRef(const eng::AssetLibrary* library, std::string name) : name_(std::move(name)), asset_(find(library, name_)) {}

  explicit operator bool() const { return asset_ != nullptr; }
  const T* get() const { return asset_; }
  const T* operator->() const { return asset_; }
  const T& operator*() const { return *asset_; }
  const std::string& name() const { return name_; }

  /// The parsed asset of kind T::kKind in the library, or nullptr with one log line (prefixed
  /// by `where` when given, e.g. the file and field that named it).
  static const T* find(const eng::AssetLibrary* library, std::string_view name, std::string_view where = {}) {
    const eng::Value* asset = library ? library->find(T::kKind, name) : nullptr;
    if (asset == nullptr) {
      eng::log::error(where, where.empty() ? "" : ": ", "there is no ", assetSource(T::kKind, name));
      return nullptr;
    }
    return parse(*asset, name, *library);
  }

  /// The record parsed from this asset value, parsed on the first call only; the assets it names
  /// are found in the library.
  static const T* parse(const eng::Value& asset, std::string_view name, const eng::AssetLibrary& library) {
    static std::map<const void*, Entry> cache;
    auto it = cache.find(identity(asset));
    if (it != cache.end()) return it->second.record.get();
    Entry entry{asset, std::make_unique<T>(read(asset, assetSource(T::kKind, name), library))};
    const T* record = entry.record.get();
    cache.emplace(identity(asset), std::move(entry));
    return record;
  }

  /// A reference to an asset already resolved elsewhere (e.g. an entry of a list).
  static AssetRef of(std::string name, const T* asset) {
    AssetRef ref;
    ref.name_ = std::move(name);
    ref.asset_ = asset;
    return ref;
  }

 private:
  struct Entry {
    eng::Value keep;  // holds the asset's shared data, so its address is never reused
    std::unique_ptr<T> record;
  };
  // Values share their member list when copied; its address names the asset's data. Anything
  // but an object reads as the defaults, so those share one record.
  static const void* identity(const eng::Value& asset) { return asset.isObject() ? &asset.members() : nullptr; }

  static T read(const eng::Value& asset, std::string_view source, const eng::AssetLibrary& library) {
    if constexpr (requires { T::read(asset, source, library); }) return T::read(asset, source, library);
    else return T::read(asset, source);
  }

  std::string name_;
  const T* asset_ = nullptr;
};

/// A list of asset names inside a record (e.g. an AnimationSet's "set"); entries that are not
/// strings or name no asset are logged with their place and left out.
template <class T>
std::vector<AssetRef<T>> readAssetList(const eng::MemberReader& reader, std::string_view key,
                                       const eng::AssetLibrary& library) {
  std::vector<AssetRef<T>> out;
  const eng::Value* list = reader.array(key);
  if (list == nullptr) return out;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const eng::Value& item = (*list)[i];
    const std::string where = eng::log::concat(reader.file(), ": ", eng::itemPath(reader.at(key), i));
    if (!item.isString()) {
      eng::log::error(where, ": expected an asset name, found ", item.typeName(), "; left out");
      continue;
    }
    if (const T* asset = AssetRef<T>::find(&library, item.asString(), where))
      out.push_back(AssetRef<T>::of(item.asString(), asset));
  }
  return out;
}

}  // namespace game

namespace eng {

/// An asset name (a string), or null for none. A name with no asset is logged with the field's
/// place and leaves an empty reference that keeps the name.
template <class T>
struct FieldCodec<game::AssetRef<T>> {
  static bool read(const Value& v, game::AssetRef<T>& out, BindContext& ctx) {
    if (v.isNull()) {
      out = {};
      return true;
    }
    if (!v.isString()) return false;
    out = game::AssetRef<T>::of(v.asString(), game::AssetRef<T>::find(ctx.assets, v.asString(), ctx.file + ": " + ctx.path));
    return true;
  }
};

}  // namespace eng
