/*
 * Teaches the engine's field codecs to read the nested records of WeatherScript. Each
 * specialization checks that the value is an object and then reads its members through readMember,
 * which hands each one to the codec of its own type. The reads are chained with &&, so the first
 * bad member stops the record. The specializations must be visible before anything uses FieldCodec
 * on these types, as C++ requires.
 */
#pragma once
// Data reading of WeatherScript's nested records: each is an object whose members are read by
// their own field codecs; an absent member keeps its default, a bad one rejects the record
// (and the registry logs the field).
#include <string_view>

#include "engine/data/ComponentRegistry.h"
#include "game/world/WeatherScript.h"

namespace game {

// Returns true for an absent key without touching out, so the default set in the struct survives.
// False means only that the member was there and its codec refused it.
template <class F>
bool readMember(const eng::Value& object, std::string_view key, F& out, eng::BindContext& ctx) {
  const eng::Value* member = object.find(key);
  return member == nullptr || eng::FieldCodec<F>::read(*member, out, ctx);
}

}  // namespace game

namespace eng {

template <>
struct FieldCodec<game::WeatherScript::Effect> {
  // A false result does not undo earlier reads: darkTransparency may already have been replaced
  // when dark fails.
  static bool read(const Value& v, game::WeatherScript::Effect& out, BindContext& ctx) {
    return v.isObject() && game::readMember(v, "darkTransparency", out.darkTransparency, ctx) &&
           game::readMember(v, "dark", out.dark, ctx);
  }
};

template <>
struct FieldCodec<game::WeatherScript::Sky> {
  static bool read(const Value& v, game::WeatherScript::Sky& out, BindContext& ctx) {
    return v.isObject() && game::readMember(v, "color", out.color, ctx) && game::readMember(v, "sprite", out.sprite, ctx);
  }
};

template <>
struct FieldCodec<game::WeatherScript::Terrain> {
  static bool read(const Value& v, game::WeatherScript::Terrain& out, BindContext& ctx) {
    using game::readMember;
    return v.isObject() && readMember(v, "far", out.far, ctx) && readMember(v, "far_skyColor", out.far_skyColor, ctx) &&
           readMember(v, "middle", out.middle, ctx) && readMember(v, "middle_skyColor", out.middle_skyColor, ctx) &&
           readMember(v, "near", out.near, ctx) && readMember(v, "near_skyColor", out.near_skyColor, ctx) &&
           readMember(v, "wall", out.wall, ctx);
  }
};

template <>
struct FieldCodec<game::WeatherScript::Cloud> {
  static bool read(const Value& v, game::WeatherScript::Cloud& out, BindContext& ctx) {
    using game::readMember;
    // find is called only once v is known to be an object.
    const Value* texture = v.isObject() ? v.find("texture") : nullptr;
    // The texture lists sit one level deeper and are read in place here. A missing texture is
    // accepted and leaves the three lists alone; one that is not an object rejects the whole cloud
    // record.
    return v.isObject() && readMember(v, "cloud", out.cloud, ctx) &&
           (texture == nullptr || (texture->isObject() && readMember(*texture, "far", out.texture.far, ctx) &&
                                   readMember(*texture, "middle", out.texture.middle, ctx) &&
                                   readMember(*texture, "near", out.texture.near, ctx)));
  }
};

template <>
struct FieldCodec<game::WeatherScript::Rain> {
  static bool read(const Value& v, game::WeatherScript::Rain& out, BindContext& ctx) {
    return v.isObject() && game::readMember(v, "color", out.color, ctx) &&
           game::readMember(v, "particle", out.particle, ctx);
  }
};

}  // namespace eng
