/*
 * Turns an orthogonal Tiled map saved as JSON into a TiledMap and answers questions about its
 * cells, tiles and positions. loadTiledMap lets MapReader fill one map in place: the header first,
 * because it decides whether the map is usable and gives the size that layers fall back on, then
 * tilesets, then layers. Groups are flattened on the way, and tile data goes from text through
 * optional base64 and decompression to raw ids, which decodeGid splits into a tile id and flips. A
 * bad header gives up the map, while a bad property, object, tileset or layer is logged and left
 * out or left empty. Lookups rely on what loading set up: tilesets sorted by first id and cells
 * stored row by row.
 */
#include "engine/data/TiledMap.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>

#include <zlib.h>
#include <zstd.h>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Json.h"
#include "engine/data/MemberReader.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

// A stored id carries its flips in the top bits, so 0x80000005 is tile 5 mirrored in x. Code that
// handles stored ids needs all 32 bits, unsigned.
constexpr std::uint32_t kFlipX = 0x80000000u;
constexpr std::uint32_t kFlipY = 0x40000000u;
constexpr std::uint32_t kFlipDiagonal = 0x20000000u;
constexpr std::uint32_t kHexTurn = 0x10000000u;  // hexagonal maps only; masked off all the same
// A layer's cells are read whole into memory: far more than any stage, far less than a crash.
constexpr std::size_t kMostLayerCells = std::size_t(1) << 24;
// Entries of one numbered list of object properties ("Target[0]" ...): far more than any map needs.
constexpr int kMostListEntries = 9999;

// ---- custom properties ---------------------------------------------------------------------

// Tiled writes colours as #AARRGGBB (or #RRGGBB); the engine reads #RRGGBBAA.
std::string colorFromTiled(const std::string& s) {
  // "#80FF0000" becomes "#FF000080": the alpha pair moves from the front to the back. Strings of
  // other lengths, "#RRGGBB" among them, pass unchanged and unchecked.
  if (s.size() == 9 && s[0] == '#') return "#" + s.substr(3) + s.substr(1, 2);
  return s;
}

// A real without a fraction counts, so 4.0 passes and 4.5 does not. Range is not looked at here;
// callers test it themselves.
bool isWholeNumber(const Value& v) {
  return v.isInt() || (v.isNumber() && v.asFloat() == std::floor(v.asFloat()));
}

// The value of one property as its declared type asks; nullopt when it does not fit.
std::optional<Value> typedPropertyValue(const std::string& type, const Value& v) {
  if (type == "int" || type == "object") {
    // Wholeness alone is not enough: numberAs<int> also turns down what an int cannot hold. Object
    // ids take the same path as plain integers.
    if (!isWholeNumber(v) || !numberAs<int>(v)) return std::nullopt;
    return Value::integer(v.asInt());
  }
  // A whole number is accepted too and stored as a real, so a float property has one kind of value
  // whichever way the file writes it.
  if (type == "float") return v.isNumber() ? std::optional(Value::real(v.asFloat())) : std::nullopt;
  if (type == "bool") return v.isBool() ? std::optional(v) : std::nullopt;
  if (type == "string" || type == "file") return v.isString() ? std::optional(v) : std::nullopt;
  if (type == "color")
    return v.isString() ? std::optional(Value::string(colorFromTiled(v.asString()))) : std::nullopt;
  if (type == "class") return v.isObject() ? std::optional(v) : std::nullopt;
  return v;  // types of the designer's own (enums) come as they are
}

// "Target[2]" is entry 2 of the list "Target"; nullopt for a name without such an index.
std::optional<std::pair<std::string, int>> listEntry(const std::string& name) {
  // For "Target[2]" open is 6 and the digits are the one character from position 7. Searching from
  // the back makes "Grid[1][2]" entry 2 of the list "Grid[1]". A name that starts with its bracket
  // has no list to belong to and stays plain.
  const std::size_t open = name.rfind('[');
  if (open == std::string::npos || open == 0 || name.back() != ']') return std::nullopt;
  std::optional<int> index = parseNumber<int>(std::string_view(name).substr(open + 1, name.size() - open - 2), 0,
                                              kMostListEntries);
  if (!index) return std::nullopt;
  return std::pair{name.substr(0, open), *index};
}

// Object-typed properties: a plain name keeps its id, numbered names become one list in the
// order of their numbers.
class ReferenceCollector {
 public:
  // Entries may come in any order; they are only gathered here and put in order by build().
  void add(const std::string& name, Value id) {
    if (auto entry = listEntry(name)) lists_[entry->first].emplace_back(entry->second, std::move(id));
    else single_.emplace_back(name, std::move(id));
  }
  // The numbers decide order, not position: "Target[5]" and "Target[0]" alone give a list of two,
  // with entry 0 first and no gap between. Lists are set after the single names, so on a clash the
  // list replaces the single id.
  Value build(const MemberReader& owner) {
    Value out = Value::object();
    for (auto& [name, id] : single_) out.set(name, id);
    for (auto& [name, entries] : lists_) {
      if (out.find(name) != nullptr)
        owner.error("", log::concat(log::quote(name), ": both one object and a numbered list; the list is kept"));
      std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      Value list = Value::array();
      for (auto& entry : entries) list.push(entry.second);
      out.set(name, std::move(list));
    }
    return out;
  }

 private:
  std::vector<std::pair<std::string, Value>> single_;
  std::map<std::string, std::vector<std::pair<int, Value>>> lists_;
};

// With references given, object-typed properties go there and are missing from the result; without
// it they stay in the result as plain integer ids. An entry that cannot be used is skipped and the
// rest are still read. When the owner has no list, references is left untouched.
Value readProperties(const MemberReader& owner, Value* references = nullptr) {
  Value out = Value::object();
  ReferenceCollector collected;
  const Value* list = owner.array("properties");
  if (list == nullptr) return out;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Value& p = (*list)[i];
    MemberReader prop(p, owner.file(), itemPath(owner.at("properties"), i));
    const std::string name = prop.string("name");
    const Value* value = p.find("value");
    if (name.empty() || value == nullptr) {
      prop.error("", "a property needs a \"name\" and a \"value\"; skipped");
      continue;
    }
    const std::string type = prop.string("type", "string");
    // Without this test the empty text would pass as a string and be stored as a colour. Skipping
    // it leaves the property absent, so a reader of the properties sees it as not given.
    if (type == "color" && value->isString() && value->asString().empty()) continue;  // colour left unset
    std::optional<Value> typed = typedPropertyValue(type, *value);
    if (!typed) {
      prop.error("", log::concat(log::quote(name), ": expected ", log::escapeControls(type), ", found ",
                                 value->isNumber() ? "a number out of range" : value->typeName(), "; skipped"));
      continue;
    }
    if (references != nullptr && type == "object") collected.add(name, std::move(*typed));
    else out.set(name, std::move(*typed));
  }
  if (references != nullptr) *references = collected.build(owner);
  return out;
}

// ---- tile layer data -----------------------------------------------------------------------

std::optional<std::uint32_t> gidFrom(const Value& v) {
  // The upper bound is the full unsigned 32 bits and not the int range, because a flipped tile's
  // id is above 0x7FFFFFFF.
  if (!isWholeNumber(v) || v.asInt() < 0 || v.asInt() > 0xFFFFFFFFll) return std::nullopt;
  return static_cast<std::uint32_t>(v.asInt());
}

// Like the other two cell readers, this answers false with problem set at the first bad cell, and
// out may then hold the cells before it. The number of cells is not checked here; readCells
// compares it with the layer's size.
bool readGidArray(const Value& data, std::vector<std::uint32_t>& out, std::string& problem) {
  for (std::size_t i = 0; i < data.size(); ++i) {
    std::optional<std::uint32_t> gid = gidFrom(data[i]);
    if (!gid) {
      problem = log::concat("cell ", i, " is not a tile id");
      return false;
    }
    out.push_back(*gid);
  }
  return true;
}

// The casts matter: std::isspace is undefined for a negative char, which bytes above 127 can be.
// The result is a view into the caller's text.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Blank text is a valid list of no cells. In "1,2," the piece after the last comma is empty and
// start has passed the end, so reading stops with two cells; in "1,,2" the empty piece lies inside
// the text and is refused as cell 1.
bool readGidCsv(std::string_view text, std::vector<std::uint32_t>& out, std::string& problem) {
  if (trimmed(text).empty()) return true;
  for (std::size_t start = 0, index = 0; start <= text.size(); ++index) {
    // Without a further comma, find answers npos; min turns that into the text's end, so the last
    // token takes the rest and the next start ends the loop.
    std::size_t comma = std::min(text.find(',', start), text.size());
    std::string_view token = trimmed(text.substr(start, comma - start));
    start = comma + 1;
    if (token.empty() && start > text.size()) break;  // a comma at the very end
    std::uint32_t gid = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), gid);
    // from_chars stops quietly at the first character it cannot use, so the end must be compared
    // to refuse "12x". ec catches numbers that do not fit 32 bits.
    if (token.empty() || ec != std::errc() || end != token.data() + token.size()) {
      problem = log::concat("cell ", index, " (\"", token, "\") is not a tile id");
      return false;
    }
    out.push_back(gid);
  }
  return true;
}

int base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Each digit adds six bits, and a byte is taken off as soon as eight are waiting. "AQAA" has the
// digits 0, 16, 0, 0: after two there are 12 bits, 16 >> 4 gives byte 1, and the rest gives 0 and
// 0. Bits already used are not cleared; the mask drops them and they shift out at the top.
// Whitespace is skipped, "=" ends the data, and left-over bits are dropped.
bool decodeBase64(std::string_view text, std::vector<std::uint8_t>& bytes) {
  std::uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    if (c == '=') break;
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    int d = base64Digit(c);
    if (d < 0) return false;
    bits = (bits << 6) | static_cast<std::uint32_t>(d);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes.push_back(static_cast<std::uint8_t>((bits >> count) & 0xff));
    }
  }
  return true;
}

// Tiled compresses a layer's ids with zlib (its default), gzip or zstd. The output is
// capped at the layer's size, so a stream that unpacks to more is refused, not followed.
bool inflateBytes(const std::vector<std::uint8_t>& packed, bool gzip, std::size_t limit,
                  std::vector<std::uint8_t>& out, std::string& problem) {
  z_stream z{};
  // Adding 16 to the window bits makes zlib expect a gzip header and trailer; the plain value
  // expects zlib's own.
  if (inflateInit2(&z, gzip ? 16 + MAX_WBITS : MAX_WBITS) != Z_OK) {
    problem = "the inflater did not start";
    return false;
  }
  // The spare byte tells two failures apart: if it was written, the stream is longer than the
  // layer; if not, the data is corrupt or cut short. It also gives zlib a buffer that is not empty
  // for a layer of no cells.
  out.resize(limit + 1);
  z.next_in = const_cast<Bytef*>(packed.data());
  z.avail_in = static_cast<uInt>(packed.size());
  z.next_out = out.data();
  // readCells caps a layer at 2^24 cells, so this is at most 67,108,865 bytes and fits zlib's
  // 32-bit counter.
  z.avail_out = static_cast<uInt>(out.size());
  // The whole input and output are in memory, so one call with Z_FINISH does it all; anything but
  // Z_STREAM_END means the stream did not finish within the buffer.
  int result = inflate(&z, Z_FINISH);
  out.resize(out.size() - z.avail_out);
  // zlib leaves msg null when it has nothing to say, and a std::string must not be built from
  // null.
  std::string message = z.msg ? z.msg : "";
  inflateEnd(&z);
  if (result == Z_STREAM_END) return true;
  if (out.size() > limit) problem = log::concat("the ", gzip ? "gzip" : "zlib", " data unpacks to more than ", limit, " bytes");
  else problem = log::concat("corrupt ", gzip ? "gzip" : "zlib", " data", message.empty() ? "" : " (" + message + ")");
  return false;
}

bool unzstdBytes(const std::vector<std::uint8_t>& packed, std::size_t limit, std::vector<std::uint8_t>& out,
                 std::string& problem) {
  out.resize(limit + 1);
  std::size_t size = ZSTD_decompress(out.data(), out.size(), packed.data(), packed.size());
  // zstd returns errors through the same number as the size, so this test must come before size is
  // used.
  if (ZSTD_isError(size)) {
    problem = log::concat("corrupt zstd data (", ZSTD_getErrorName(size), ")");
    return false;
  }
  out.resize(size);
  return true;
}

// Replaces bytes with the unpacked data when it succeeds and leaves them alone when it fails. With
// no compression named they stay as they are and limit is not applied, so the caller's cell count
// is what catches a wrong length.
bool unpackBytes(const std::string& compression, std::vector<std::uint8_t>& bytes, std::size_t limit,
                 std::string& problem) {
  if (compression.empty()) return true;
  std::vector<std::uint8_t> out;
  bool ok = false;
  if (compression == "zlib" || compression == "gzip") ok = inflateBytes(bytes, compression == "gzip", limit, out, problem);
  else if (compression == "zstd") ok = unzstdBytes(bytes, limit, out, problem);
  else problem = log::concat("compression \"", compression, "\" is not supported (zlib, gzip or zstd are)");
  if (ok) bytes = std::move(out);
  return ok;
}

bool readGidBase64(std::string_view text, const std::string& compression, std::size_t cells,
                   std::vector<std::uint32_t>& out, std::string& problem) {
  std::vector<std::uint8_t> bytes;
  if (!decodeBase64(text, bytes)) {
    problem = "not valid base64";
    return false;
  }
  // Four bytes per cell is exactly what the layer should unpack to, so cells * 4 serves as the
  // cap.
  if (!unpackBytes(compression, bytes, cells * 4, problem)) return false;
  // This also stops a stream that ended exactly on the spare byte: the cap is a multiple of four,
  // so one byte more is not.
  if (bytes.size() % 4 != 0) {
    problem = log::concat(bytes.size(), " bytes are not a whole number of tile ids");
    return false;
  }
  for (std::size_t i = 0; i < bytes.size(); i += 4) {  // little-endian 32-bit ids
    std::uint32_t id = 0;
    // Going from the highest byte down puts the ids together the same way on any host. The bytes
    // 05 00 00 80 give 0x80000005.
    for (int b = 3; b >= 0; --b) id = (id << 8) | bytes[i + static_cast<std::size_t>(b)];
    out.push_back(id);
  }
  return true;
}

// Tiled's XML files open with '<' (a .tsx renamed, or saved under a JSON name).
bool startsLikeXml(const fs::path& file) {
  // A file that cannot be opened, or holds nothing but whitespace, leaves the stream failed and
  // answers false; the caller then goes on to load it as JSON and reports it there.
  std::ifstream in(file, std::ios::binary);
  char c = 0;
  while (in.get(c) && std::isspace(static_cast<unsigned char>(c))) {
  }
  return in && c == '<';
}

// ---- the map -------------------------------------------------------------------------------

class MapReader {
 public:
  // Tileset sources and the images of embedded tilesets are relative to the map's folder. The
  // reader keeps a reference to the map, which must outlive it.
  MapReader(TiledMap& map, const fs::path& path) : map_(map), folder_(path.parent_path()) {}

  bool readHeader(const MemberReader& root);
  void readLayers(const MemberReader& owner, Vec2 offset, float opacity, bool visible);
  void readTilesets(const MemberReader& root);

 private:
  void readLayer(const MemberReader& layer, Vec2 offset, float opacity, bool visible);
  void readCells(const MemberReader& layer, TiledLayer& out);
  void readObjects(const MemberReader& layer, TiledLayer& out);
  std::optional<TiledObject> readObject(const MemberReader& object);
  std::optional<TiledTileset> readTilesetEntry(const MemberReader& entry);
  static TiledTileset readTileset(const MemberReader& tileset, const fs::path& folder);

  TiledMap& map_;
  fs::path folder_;
};

// Must succeed before layers are read. False means the map as a whole cannot be used, and the
// reason has been logged.
bool MapReader::readHeader(const MemberReader& root) {
  if (!root.object().isObject()) {
    root.error("", log::concat("a map must be an object, found ", root.object().typeName()));
    return false;
  }
  if (root.boolean("infinite")) {
    root.error("infinite", "infinite maps are not supported; save the map with a fixed size");
    return false;
  }
  const std::string orientation = root.string("orientation", "orthogonal");
  if (orientation != "orthogonal") {
    root.error("orientation",
               log::concat(log::quote(orientation), " maps are not supported, only orthogonal ones"));
    return false;
  }
  map_.width = static_cast<int>(root.integer("width"));
  map_.height = static_cast<int>(root.integer("height"));
  map_.tileWidth = static_cast<int>(root.integer("tilewidth"));
  map_.tileHeight = static_cast<int>(root.integer("tileheight"));
  // toWorld divides by the tile size, so a zero let through here would break each conversion
  // later.
  if (map_.width <= 0 || map_.height <= 0 || map_.tileWidth <= 0 || map_.tileHeight <= 0) {
    root.error("", "a map needs a positive width, height, tilewidth and tileheight");
    return false;
  }
  map_.properties = readProperties(root);
  return true;
}

// Calls readLayer, which calls back here for a group, so nested groups come out as one flat list
// in file order.
void MapReader::readLayers(const MemberReader& owner, Vec2 offset, float opacity, bool visible) {
  const Value* layers = owner.array("layers");
  if (layers == nullptr) return;
  for (std::size_t i = 0; i < layers->size(); ++i)
    readLayer(MemberReader((*layers)[i], owner.file(), itemPath(owner.at("layers"), i)), offset, opacity,
              visible);
}

void MapReader::readLayer(const MemberReader& layer, Vec2 offset, float opacity, bool visible) {
  if (!layer.object().isObject()) {
    layer.error("", log::concat("expected a layer object, found ", layer.object().typeName(), "; skipped"));
    return;
  }
  // The three arguments are copies, so what a layer adds reaches its own children and not its
  // neighbours. A layer at offset 8 with opacity 0.5, in a group at offset 16 with opacity 0.5,
  // ends at 24 and 0.25. A hidden group hides what is in it, whatever its children say.
  offset += Vec2(static_cast<float>(layer.number("offsetx", 0, kCoordinateLimit)),
                 static_cast<float>(layer.number("offsety", 0, kCoordinateLimit)));
  opacity *= static_cast<float>(layer.number("opacity", 1));
  visible = visible && layer.boolean("visible", true);
  const std::string type = layer.string("type");
  // The group itself is not stored, so its name and properties are lost; its offset, opacity and
  // visibility live on in its children.
  if (type == "group") return readLayers(layer, offset, opacity, visible);
  if (type == "imagelayer") return;  // backdrops are drawn by the game, not read from maps
  TiledLayer out;
  out.id = static_cast<int>(layer.integer("id"));
  out.name = layer.string("name");
  out.offset = offset;
  out.opacity = opacity;
  out.visible = visible;
  out.properties = readProperties(layer);
  if (type == "tilelayer") {
    out.kind = TiledLayer::Kind::Tiles;
    readCells(layer, out);
  } else if (type == "objectgroup") {
    out.kind = TiledLayer::Kind::Objects;
    readObjects(layer, out);
  } else {
    layer.error("type", log::concat("unknown layer type ", log::quote(type), "; skipped"));
    return;
  }
  // A tile layer whose data was refused still arrives here and is kept with its name, size and
  // properties but no cells; an unknown type has already returned.
  map_.layers.push_back(std::move(out));
}

void MapReader::readCells(const MemberReader& layer, TiledLayer& out) {
  out.width = static_cast<int>(layer.integer("width", map_.width));
  out.height = static_cast<int>(layer.integer("height", map_.height));
  const Value* data = layer.object().find("data");
  const std::string encoding = layer.string("encoding", "");
  const std::string compression = layer.string("compression", "");
  // Negative sizes count as zero, and the product is taken in size_t so that large sizes do not
  // overflow an int.
  const std::size_t expected = static_cast<std::size_t>(std::max(out.width, 0)) * std::max(out.height, 0);
  std::vector<std::uint32_t> gids;
  std::string problem;
  bool ok = false;
  // The size test has to come first, since expected sets how much memory the unpacking below asks
  // for. After it, the form of the data and its encoding must agree: an array with no encoding, or
  // a string marked csv or base64.
  if (expected > kMostLayerCells)
    problem = log::concat("a layer of ", out.width, " x ", out.height, " cells is larger than ", kMostLayerCells);
  else if (data == nullptr)
    problem = "missing";
  else if (!compression.empty() && encoding != "base64")
    problem = log::concat("compression \"", compression, "\" needs base64 encoding, found \"", encoding, "\"");
  else if (data->isArray() && encoding.empty())
    ok = readGidArray(*data, gids, problem);
  else if (data->isString() && encoding == "csv")
    ok = readGidCsv(data->asString(), gids, problem);
  else if (data->isString() && encoding == "base64")
    ok = readGidBase64(data->asString(), compression, expected, gids, problem);
  else
    problem = log::concat("a ", data->typeName(), " with encoding \"", encoding, "\" is not tile data");
  // TiledLayer::cell finds a cell by row and width, so one missing or extra cell would shift all
  // that follow it. Such a layer is left empty instead of partly filled.
  if (ok && gids.size() != expected) {
    problem = log::concat("expected ", expected, " cells, found ", gids.size());
    ok = false;
  }
  if (!ok) {
    layer.error("data", log::concat("layer \"", out.name, "\": ", problem, "; layer left empty"));
    return;
  }
  out.cells.reserve(gids.size());
  for (std::uint32_t g : gids) out.cells.push_back(decodeGid(g));
}

void MapReader::readObjects(const MemberReader& layer, TiledLayer& out) {
  const Value* objects = layer.array("objects");
  if (objects == nullptr) return;
  for (std::size_t i = 0; i < objects->size(); ++i)
    if (auto o = readObject(MemberReader((*objects)[i], layer.file(), itemPath(layer.at("objects"), i))))
      out.objects.push_back(std::move(*o));
}

std::optional<TiledObject> MapReader::readObject(const MemberReader& object) {
  if (!object.object().isObject()) {
    object.error("", log::concat("expected an object, found ", object.object().typeName(), "; skipped"));
    return std::nullopt;
  }
  TiledObject o;
  o.id = static_cast<int>(object.integer("id"));
  o.name = object.string("name");
  // Tiled has used both names for this member, depending on the release; "type" wins when both are
  // there.
  o.type = object.has("type") ? object.string("type") : object.string("class");
  o.x = static_cast<float>(object.number("x", 0, kCoordinateLimit));
  o.y = static_cast<float>(object.number("y", 0, kCoordinateLimit));
  o.width = static_cast<float>(object.number("width", 0, kCoordinateLimit));
  o.height = static_cast<float>(object.number("height", 0, kCoordinateLimit));
  o.rotation = static_cast<float>(object.number("rotation"));
  o.visible = object.boolean("visible", true);
  // Links to other objects are kept apart in references, still as the ids of the file. They are
  // not looked up here, since the target may come later in the map.
  o.properties = readProperties(object, &o.references);
  // The shape is settled by the last test that applies: a gid outranks an ellipse, and a list of
  // points outranks a gid.
  if (object.boolean("point")) o.shape = TiledObject::Shape::Point;
  if (object.boolean("ellipse")) o.shape = TiledObject::Shape::Ellipse;
  if (object.has("gid")) {
    std::optional<std::uint32_t> gid = gidFrom(*object.object().find("gid"));
    if (!gid) {
      object.error("gid", "not a tile id; object skipped");
      return std::nullopt;
    }
    o.shape = TiledObject::Shape::Tile;
    o.tile = decodeGid(*gid);
  }
  for (auto [key, shape] : {std::pair{"polygon", TiledObject::Shape::Polygon},
                            std::pair{"polyline", TiledObject::Shape::Polyline}}) {
    const Value* points = object.object().find(key);
    if (points == nullptr) continue;
    // The codec asks for a context, but points refer to no other object, so an empty one will do.
    BindContext none;
    if (!FieldCodec<std::vector<Vec2>>::read(*points, o.points, none)) {
      object.error(key, "expected a list of {\"x\", \"y\"} points; object skipped");
      return std::nullopt;
    }
    o.shape = shape;
  }
  return o;
}

void MapReader::readTilesets(const MemberReader& root) {
  const Value* tilesets = root.array("tilesets");
  if (tilesets == nullptr) return;
  for (std::size_t i = 0; i < tilesets->size(); ++i)
    if (auto t = readTilesetEntry(MemberReader((*tilesets)[i], root.file(), itemPath("tilesets", i))))
      map_.tilesets.push_back(std::move(*t));
  // findTile takes the last tileset that starts at or before an id, which works only in ascending
  // order. Being stable, the sort leaves tilesets with the same first id in file order.
  std::stable_sort(map_.tilesets.begin(), map_.tilesets.end(),
                   [](const TiledTileset& a, const TiledTileset& b) { return a.firstGid < b.firstGid; });
}

std::optional<TiledTileset> MapReader::readTilesetEntry(const MemberReader& entry) {
  if (!entry.object().isObject()) {
    entry.error("", log::concat("expected a tileset object, found ", entry.object().typeName(), "; skipped"));
    return std::nullopt;
  }
  const std::int64_t firstGid = entry.integer("firstgid");
  // Id 0 marks an empty cell, so a tileset cannot start there.
  if (firstGid <= 0) {
    entry.error("firstgid", "a tileset needs a positive firstgid; skipped");
    return std::nullopt;
  }
  TiledTileset tileset;
  if (!entry.has("source")) {
    tileset = readTileset(entry, folder_);
  } else {
    // The path is relative to the map, and ".." parts are folded in the text alone:
    // "maps/../tiles/a.tsj" becomes "tiles/a.tsj".
    const fs::path file = (folder_ / entry.string("source")).lexically_normal();
    // Tested before loading so that the log says how to mend the file instead of reporting broken
    // JSON. The extension is compared first, which spares opening a .tsx at all.
    if (file.extension() == ".tsx" || startsLikeXml(file)) {
      entry.error("source", log::concat("\"", file.string(),
                                        "\" is an XML tileset (.tsx), which is not supported; export it as .tsj; skipped"));
      return std::nullopt;
    }
    std::optional<Value> external = loadJsonFile(file);
    if (!external) {
      entry.error("source", log::concat("tileset ", log::quote(file.string()), " is unusable; skipped"));
      return std::nullopt;
    }
    MemberReader reader(*external, file.string(), "");
    if (!external->isObject()) {
      reader.error("", "a tileset must be an object; skipped");
      return std::nullopt;
    }
    if (const std::string kind = reader.string("type", "tileset"); kind != "tileset") {
      reader.error("type", log::concat("a \"", kind, "\" is not a tileset kind that is supported; skipped"));
      return std::nullopt;
    }
    // An external tileset names its image relative to its own file, so its folder is passed and
    // not the map's.
    tileset = readTileset(reader, file.parent_path());
  }
  // Set last, because the assignments above replace the whole tileset. The number comes from the
  // map's entry in both cases, as it depends on the map and not on the tileset.
  tileset.firstGid = static_cast<std::uint32_t>(firstGid);
  return tileset;
}

// Serves embedded and external tilesets alike; folder is what the image path is resolved against.
// firstGid is left to the caller.
TiledTileset MapReader::readTileset(const MemberReader& tileset, const fs::path& folder) {
  TiledTileset t;
  t.name = tileset.string("name");
  t.tileWidth = static_cast<int>(tileset.integer("tilewidth"));
  t.tileHeight = static_cast<int>(tileset.integer("tileheight"));
  t.columns = static_cast<int>(tileset.integer("columns"));
  t.tileCount = static_cast<int>(tileset.integer("tilecount"));
  t.margin = static_cast<int>(tileset.integer("margin"));
  t.spacing = static_cast<int>(tileset.integer("spacing"));
  t.image = tileset.string("image");
  if (!t.image.empty()) t.imagePath = (folder / t.image).lexically_normal();
  t.imageWidth = static_cast<int>(tileset.integer("imagewidth"));
  t.imageHeight = static_cast<int>(tileset.integer("imageheight"));
  t.properties = readProperties(tileset);
  const Value* tiles = tileset.array("tiles");
  for (std::size_t i = 0; tiles && i < tiles->size(); ++i) {
    MemberReader tile((*tiles)[i], tileset.file(), itemPath(tileset.at("tiles"), i));
    // The default of -1 makes a missing id fail the same test as a negative one.
    if (!tile.object().isObject() || tile.integer("id", -1) < 0) {
      tile.error("", "a tile needs an \"id\"; skipped");
      continue;
    }
    t.tiles.push_back({static_cast<std::uint32_t>(tile.integer("id")),
                       tile.has("type") ? tile.string("type") : tile.string("class"), readProperties(tile)});
  }
  return t;
}

}  // namespace

// 0xA0000007 gives tile 7 with flipX and flipDiagonal set. The hexagonal bit is cleared without
// being reported; left in, it would make the id match no real tile.
TiledCell decodeGid(std::uint32_t stored) {
  TiledCell c;
  c.gid = stored & ~(kFlipX | kFlipY | kFlipDiagonal | kHexTurn);
  c.flipX = (stored & kFlipX) != 0;
  c.flipY = (stored & kFlipY) != 0;
  c.flipDiagonal = (stored & kFlipDiagonal) != 0;
  return c;
}

// Rows follow one another, so in a layer 10 wide the cell (3, 2) is number 23. Positions outside
// the layer give an empty cell.
TiledCell TiledLayer::cell(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  // The layer's size alone is no proof that cells exist: a layer whose data was refused keeps its
  // size but has none.
  return i < cells.size() ? cells[i] : TiledCell{};
}

// The tileset stores just the tiles its file lists with details, so null is a normal answer for a
// plain tile. localId counts from 0 within the tileset.
const TiledTile* TiledTileset::tile(std::uint32_t localId) const {
  for (const TiledTile& t : tiles)
    if (t.id == localId) return &t;
  return nullptr;
}

// Names need not be unique; the first match in file order wins. The pointer is good until layers
// changes.
const TiledLayer* TiledMap::layer(std::string_view name) const {
  for (const TiledLayer& l : layers)
    if (l.name == name) return &l;
  return nullptr;
}

// One world unit is one tile, and y turns to point up from the map's bottom edge. With 16-pixel
// tiles and a height of 10, pixel (32, 48) becomes (2, 7).
Vec2 TiledMap::toWorld(Vec2 pixel) const {
  return {pixel.x / static_cast<float>(tileWidth),
          static_cast<float>(height) - pixel.y / static_cast<float>(tileHeight)};
}

Vec2 TiledMap::objectCenter(const TiledObject& object) const {
  Vec2 half;  // from (x, y) to the centre, in pixels with y down, before rotation
  switch (object.shape) {
    case TiledObject::Shape::Rectangle:
    case TiledObject::Shape::Ellipse:
      half = {object.width / 2, object.height / 2};
      break;
    case TiledObject::Shape::Tile:
      // Tiled anchors a tile object at its bottom left, not its top left, so the centre lies above
      // y. With 16-pixel tiles and a height of 10, an unturned 16 x 16 tile object at (32, 48) has
      // its centre at pixel (40, 40), which is (2.5, 7.5).
      half = {object.width / 2, -object.height / 2};
      break;
    // Points, polygons and polylines answer with their own (x, y); this relies on a new Vec2 being
    // zero.
    default:
      break;
  }
  // With y down, the usual counter-clockwise turn appears clockwise, as Tiled measures it.
  return toWorld(Vec2(object.x, object.y) + half.rotated(object.rotation));
}

// Expects an id without flip bits, as decodeGid gives it. With tilesets starting at 1 and 101, id
// 105 belongs to the second as local tile 4.
std::optional<TiledMap::TileLookup> TiledMap::findTile(std::uint32_t gid) const {
  if (gid == 0) return std::nullopt;
  const TiledTileset* found = nullptr;
  for (const TiledTileset& t : tilesets)
    if (t.firstGid <= gid) found = &t;
  if (found == nullptr) return std::nullopt;
  std::uint32_t local = gid - found->firstGid;
  // An id past the tileset's last tile falls in a gap and belongs to nobody. A tileset that gives
  // no count cannot be checked this way, so its ids pass.
  if (found->tileCount > 0 && local >= static_cast<std::uint32_t>(found->tileCount)) return std::nullopt;
  // The tileset pointer leads into this map, so the lookup must not outlive it or a change to
  // tilesets.
  return TileLookup{found, local};
}

std::optional<TiledMap> loadTiledMap(const fs::path& path) {
  std::optional<Value> root = loadJsonFile(path);
  if (!root) return std::nullopt;
  TiledMap map;
  map.file = path.string();
  MapReader reader(map, path);
  MemberReader top(*root, map.file, "");
  if (!reader.readHeader(top)) return std::nullopt;
  reader.readTilesets(top);
  // Top-level layers start from values that change nothing: no offset, full opacity, visible.
  reader.readLayers(top, {}, 1, true);
  return map;
}

}  // namespace eng
