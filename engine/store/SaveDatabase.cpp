/*
 * Opens the SQLite save file, reads its rows into memory and later applies batches of row changes
 * as transactions. Opening runs through connect and openFile, where each step answers a Problem
 * whose kind decides what open does next: Damaged moves the file aside and connects once more,
 * Unwritable gives up on saving but still tries to hand back the stored rows. An existing file
 * must pass its integrity and owner checks before its rows are read, and the journal is configured
 * only after that. The two statements prepared at opening are kept by SaveDatabase and reused by
 * apply for each change inside write.
 */
#include "engine/store/SaveDatabase.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Marks a database as ours ("ORKS"), so a foreign SQLite file is not taken for a save.
constexpr int kApplicationId = 0x4F524B53;

// The primary key on (file, key) is what lets INSERT OR REPLACE overwrite a row instead of adding
// a second one. The value column has no declared type, so SQLite keeps what was bound without
// converting it, and decodeValue can check the storage class against the type name.
std::string createSchemaSql() {
  return "CREATE TABLE entries(file TEXT NOT NULL, key TEXT NOT NULL, type TEXT NOT NULL, value,"
         " PRIMARY KEY(file, key)) WITHOUT ROWID;"
         "PRAGMA application_id = " +
         std::to_string(kApplicationId) + ";";
}

// Damaged leads open to move the file aside and start afresh; Unwritable leaves the file in place
// and makes open answer nullptr.
enum class Trouble { None, Damaged, Unwritable };

struct Problem {
  Trouble kind = Trouble::None;
  std::string reason;
  // True means trouble, so "if (Problem p = step()) return p;" passes on the first failure and a
  // default Problem means success.
  explicit operator bool() const { return kind != Trouble::None; }
};

Problem damaged(std::string reason) { return {Trouble::Damaged, std::move(reason)}; }

// Corruption codes mean the file itself is bad; anything else (locks, permissions, I/O) is the
// place, not the file, so the file is left where it is.
Problem sqliteProblem(sqlite3* db, int code, std::string_view doing) {
  // Extended codes carry the primary code in their low byte: SQLITE_IOERR_READ is 266, and 266 &
  // 0xff gives 10, SQLITE_IOERR. Without the mask an extended corruption code would pass for
  // Unwritable.
  int primary = code & 0xff;
  bool corrupt = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
  std::string reason = std::string(doing) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  return {corrupt ? Trouble::Damaged : Trouble::Unwritable, std::move(reason)};
}

Problem exec(sqlite3* db, const char* sql, std::string_view doing) {
  int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return code == SQLITE_OK ? Problem{} : sqliteProblem(db, code, doing);
}

/// Runs a statement that answers one row and hands its first column to read.
template <class Read>
Problem queryOne(sqlite3* db, const char* sql, std::string_view doing, Read read) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  // Takes ownership before the code is examined, so each return path finalizes the statement, and
  // only after sqliteProblem has copied the error message.
  SaveDatabase::Statement statement(raw);
  if (code == SQLITE_OK) code = sqlite3_step(raw);
  // A statement that ends without a row counts as a problem too, so read runs only when there is a
  // column to read.
  if (code != SQLITE_ROW) return sqliteProblem(db, code, doing);
  read(raw);
  return {};
}

// The argument 1 makes SQLite stop at the first fault it finds, which is enough for a verdict. A
// sound file answers the single row "ok"; other text becomes the reason in the log.
Problem checkIntegrity(sqlite3* db) {
  std::string verdict;
  Problem p = queryOne(db, "PRAGMA quick_check(1)", "checking the file", [&](sqlite3_stmt* s) {
    if (auto* text = sqlite3_column_text(s, 0)) verdict = reinterpret_cast<const char*>(text);
  });
  if (p) return p;
  if (verdict == "ok") return {};
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // the report stays one log line
  return damaged("quick_check: " + verdict);
}

// SQLite reports 0 for a database that never had an application id set, so an ordinary foreign
// database fails here and is treated as Damaged.
Problem checkOwner(sqlite3* db) {
  int id = 0;
  Problem p = queryOne(db, "PRAGMA application_id", "reading its application id",
                       [&](sqlite3_stmt* s) { id = sqlite3_column_int(s, 0); });
  if (p) return p;
  if (id != kApplicationId) return damaged("not a save store: application id " + std::to_string(id));
  return {};
}

// The blob is fetched before its size, the order SQLite recommends. A zero-length value comes back
// as a null pointer and turns into an empty view. The view points into SQLite's memory and holds
// only until the next step of the statement.
std::string_view columnBytes(sqlite3_stmt* s, int column) {
  const void* data = sqlite3_column_blob(s, column);
  int size = sqlite3_column_bytes(s, column);
  return data ? std::string_view(static_cast<const char*>(data), static_cast<std::size_t>(size)) : "";
}

// Matches the stored type name against the storage class SQLite reports, and answers nothing when
// they disagree, so one bad row is dropped without condemning the file. The storage class is read
// first because SQLite leaves it undefined once a column has been converted.
std::optional<StoreValue> decodeValue(std::string_view type, sqlite3_stmt* s, int column) {
  int kind = sqlite3_column_type(s, column);
  bool number = kind == SQLITE_INTEGER || kind == SQLITE_FLOAT;
  if (type == "int" && kind == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(s, column);
    // An integer column holds 64 bits: 3000000000 is above INT_MAX (2147483647), so it falls
    // through to the nullopt below instead of being cut down to another number.
    if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
  } else if (type == "float" && number) {
    // A hand-edited store may hold 1e999 (infinity) or a double beyond a float.
    if (std::optional<float> v = checkedNumber<float>(sqlite3_column_double(s, column))) return *v;
  } else if (type == "bool" && kind == SQLITE_INTEGER) {
    return sqlite3_column_int64(s, column) != 0;
  } else if (type == "string" && kind == SQLITE_TEXT) {
    return std::string(columnBytes(s, column));
  } else if (type == "list" && (kind == SQLITE_BLOB || kind == SQLITE_TEXT)) {
    if (auto items = unpackList(columnBytes(s, column))) return std::move(*items);
  }
  return std::nullopt;
}

// Appends to rows as it goes, so a failure midway leaves those already read in place; open clears
// them when the file turns out damaged.
Problem readRows(sqlite3* db, const fs::path& path, std::vector<StoredRow>& rows) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, "SELECT file, key, type, value FROM entries", -1, &raw, nullptr);
  SaveDatabase::Statement statement(raw);
  // The SQL text is fixed, so a plain SQLITE_ERROR while preparing it points at the schema: the
  // table or one of its columns is missing. That makes it damage, where sqliteProblem would have
  // called it Unwritable.
  if (code == SQLITE_ERROR) return damaged(std::string("no save table: ") + sqlite3_errmsg(db));
  if (code != SQLITE_OK) return sqliteProblem(db, code, "reading the saved values");
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
    std::string file(columnBytes(raw, 0));
    std::string key(columnBytes(raw, 1));
    // Stays a view, unlike file and key, which are copied so they can move into the row. It is
    // used only before the next step.
    std::string_view type = columnBytes(raw, 2);
    if (auto value = decodeValue(type, raw, 3)) {
      rows.push_back({std::move(file), std::move(key), std::move(*value)});
    } else {
      log::warn("store: ", path, ": key ", log::quote(key), " of file ", log::quote(file), " holds no valid ",
                log::quote(type), " value; ignored");
    }
  }
  return code == SQLITE_DONE ? Problem{} : sqliteProblem(db, code, "reading the saved values");
}

/// A write-ahead log makes a commit one append and one flush; synchronous=FULL makes that flush
/// wait for the disk, so a commit that returned survives a crash or a power cut.
Problem configure(sqlite3* db) {
  if (Problem p = exec(db, "PRAGMA journal_mode = WAL", "setting the journal")) return p;
  return exec(db, "PRAGMA synchronous = FULL", "setting synchronous writes");
}

// The order matters: content is trusted with a SELECT only after the file is sound and ours. The
// read-only test comes last so that rows is already filled when it fails, and open can return the
// saved values although it cannot write.
Problem checkExisting(sqlite3* db, const fs::path& path, std::vector<StoredRow>& rows) {
  if (Problem p = checkIntegrity(db)) return p;
  if (Problem p = checkOwner(db)) return p;
  if (Problem p = readRows(db, path, rows)) return p;
  if (sqlite3_db_readonly(db, "main") == 1) return {Trouble::Unwritable, "the file is read-only"};
  return {};
}

// The persistent flag tells SQLite that the statement will be kept for long. The statement belongs
// to out even when preparing failed, in which case it is null.
Problem prepare(sqlite3* db, const char* sql, SaveDatabase::Statement& out) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  return code == SQLITE_OK ? Problem{} : sqliteProblem(db, code, "preparing the save statements");
}

// What one attempt at opening yields. The database is declared before its statements, so on
// destruction the statements are finalized first.
struct Connection {
  SaveDatabase::DbHandle db;
  SaveDatabase::Statement upsert;
  SaveDatabase::Statement erase;
  Problem problem;
};

Problem openFile(const fs::path& path, std::vector<StoredRow>& rows, Connection& c) {
  std::error_code ec;
  // Asked before opening, because SQLITE_OPEN_CREATE may make the file and the answer would then
  // say nothing about whether there was a save to check.
  bool existed = fs::exists(path, ec);
  // SQLite would accept a zero-byte file as a new, empty database. Here it counts as damage, since
  // a save was expected in it.
  if (existed && fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0) return damaged("empty file");
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands out a handle even when opening fails; it must be closed, and it carries
  // the error message read on the next line.
  c.db.reset(raw);
  if (code != SQLITE_OK) return sqliteProblem(raw, code, "opening");
  sqlite3_extended_result_codes(raw, 1);
  // The schema goes in before the switch to the write-ahead log, so a new file is complete or empty.
  Problem p = existed ? checkExisting(raw, path, rows)
                      : exec(raw, createSchemaSql().c_str(), "creating the save table");
  if (p) return p;
  if ((p = configure(raw))) return p;
  if ((p = prepare(raw, "INSERT OR REPLACE INTO entries(file, key, type, value) VALUES(?1, ?2, ?3, ?4)",
                   c.upsert)))
    return p;
  return prepare(raw, "DELETE FROM entries WHERE file = ?1 AND key = ?2", c.erase);
}

Connection connect(const fs::path& path, std::vector<StoredRow>& rows) {
  Connection c;
  c.problem = openFile(path, rows, c);
  return c;
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Tries the plain timestamped name first, then adds "-2", "-3" and so on, so two files set aside
// within the same second do not overwrite each other.
fs::path freeAsideName(const fs::path& path) {
  fs::path base = path;
  base += ".broken-" + timestamp();
  fs::path candidate = base;
  std::error_code ec;
  for (int n = 2; fs::exists(candidate, ec); ++n) {
    candidate = base;
    candidate += "-" + std::to_string(n);
  }
  return candidate;
}

/// Renames the file and its log files; a log file that cannot follow is removed, so the fresh
/// database never replays a stale log.
std::optional<fs::path> moveAside(const fs::path& path) {
  fs::path aside = freeAsideName(path);
  std::error_code ec;
  // The main file goes first: when it cannot be renamed, nothing else has been touched and the
  // caller can report the failure.
  fs::rename(path, aside, ec);
  if (ec) return std::nullopt;
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    fs::path side = path;
    side += suffix;
    if (!fs::exists(side, ec)) continue;
    // SQLite finds a log by the database's name plus a suffix, so the log files take the new name
    // with the same suffix and still belong to the moved database.
    fs::path sideAside = aside;
    sideAside += suffix;
    fs::rename(side, sideAside, ec);
    if (ec) fs::remove(side, ec);
  }
  return aside;
}

// SQLite's URI form needs these characters of a path escaped.
std::string uriPath(const std::string& path) {
  std::string out;
  for (char ch : path) {
    // The comparison with 0x21 covers the space and control characters; the cast to unsigned keeps
    // UTF-8 bytes of 0x80 and above out of it. "my save#1" becomes "my%20save%231".
    if (ch == '%' || ch == '?' || ch == '#' || static_cast<unsigned char>(ch) < 0x21) {
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(ch));
      out += code;
    } else {
      out += ch;
    }
  }
  return out;
}

/// A folder we may not write to can still hold a save from before: it is read without the
/// log and lock files a normal open would have to create there, so nothing saved is lost.
void readWithoutWriting(const fs::path& path, std::vector<StoredRow>& rows) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return;
  // The path is escaped because a bare "?" in it would start the query part. immutable=1 tells
  // SQLite that the file does not change, so it takes no locks.
  const std::string uri = "file:" + uriPath(fs::absolute(path, ec).string()) + "?immutable=1";
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  SaveDatabase::DbHandle db(raw);
  if (code != SQLITE_OK) return;
  std::vector<StoredRow> read;
  // Reads into a local list and hands it over only when the three steps succeed, so the caller
  // gets a complete set or keeps what it had.
  if (!checkIntegrity(raw) && !checkOwner(raw) && !readRows(raw, path, read)) rows = std::move(read);
}

void reportUnwritable(const fs::path& path, std::string_view reason) {
  log::error("store: progress cannot be saved in folder ", path.parent_path(), " (", path.filename(), ": ",
             reason, "); values are kept in memory only");
}

}  // namespace

std::unique_ptr<SaveDatabase> SaveDatabase::open(const fs::path& path, std::vector<StoredRow>& rows) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) {
    reportUnwritable(path, "cannot create the folder: " + ec.message());
    return nullptr;
  }
  Connection c = connect(path, rows);
  if (c.problem.kind == Trouble::Damaged) {
    // Drops rows read before the damage showed, so the fresh store does not start with part of the
    // old one.
    rows.clear();
    // Closes the connection before the file is renamed beneath it.
    c.db.reset();
    std::optional<fs::path> aside = moveAside(path);
    if (!aside) {
      reportUnwritable(path, c.problem.reason + "; it cannot be moved aside");
      return nullptr;
    }
    log::error("store: ", path, " is damaged (", c.problem.reason, "); moved it aside to ", aside->filename(),
               " and started a fresh store");
    // The damaged file is out of the way, so this attempt takes the path of a new file. There is
    // no third attempt: a problem here is reported below, whatever its kind.
    c = connect(path, rows);
  }
  if (c.problem) {
    reportUnwritable(path, c.problem.reason);
    // Rows are already there when only the read-only test failed; reading again is for an open
    // that failed earlier.
    if (rows.empty()) readWithoutWriting(path, rows);
    return nullptr;
  }
  return std::unique_ptr<SaveDatabase>(
      new SaveDatabase(std::move(c.db), std::move(c.upsert), std::move(c.erase)));
}

SaveDatabase::SaveDatabase(DbHandle db, Statement upsert, Statement erase)
    : db_(std::move(db)), upsert_(std::move(upsert)), erase_(std::move(erase)) {}

// Runs the upsert when the change has a value and the delete when it has none. The first two
// parameters are the file and key in both statements. Must run inside the transaction that write
// opens, or each row would commit by itself.
bool SaveDatabase::apply(const RowChange& change, std::string& error) {
  sqlite3_stmt* s = change.value ? upsert_.get() : erase_.get();
  sqlite3_reset(s);
  sqlite3_bind_text(s, 1, change.file.data(), static_cast<int>(change.file.size()), SQLITE_STATIC);
  sqlite3_bind_text(s, 2, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
  // Declared out here because SQLITE_STATIC makes SQLite keep the pointer without copying: the
  // bytes must outlive the step below, not just the block that packs them.
  std::string packed;
  if (const StoreValue* v = change.value) {
    std::string_view type = typeName(*v);
    sqlite3_bind_text(s, 3, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<int>(v)) sqlite3_bind_int64(s, 4, *i);
    if (auto* f = std::get_if<float>(v)) sqlite3_bind_double(s, 4, static_cast<double>(*f));
    if (auto* b = std::get_if<bool>(v)) sqlite3_bind_int(s, 4, *b ? 1 : 0);
    if (auto* text = std::get_if<std::string>(v))
      sqlite3_bind_text(s, 4, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    if (auto* list = std::get_if<StringList>(v)) {
      packed = packList(*list);
      sqlite3_bind_blob(s, 4, packed.data(), static_cast<int>(packed.size()), SQLITE_STATIC);
    }
  }
  bool done = sqlite3_step(s) == SQLITE_DONE;
  if (!done) error = sqlite3_errmsg(db_.get());
  sqlite3_reset(s);
  // Drops the bound pointers, whose memory belongs to the caller and may be gone before the
  // statement is used again.
  sqlite3_clear_bindings(s);
  return done;
}

bool SaveDatabase::write(const std::vector<RowChange>& changes, std::string& error) {
  sqlite3* db = db_.get();
  auto run = [&](const char* sql) {
    bool done = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!done) error = sqlite3_errmsg(db);
    return done;
  };
  // IMMEDIATE takes the write lock at once, so a lock held elsewhere fails here and not after some
  // rows have been applied.
  bool ok = run("BEGIN IMMEDIATE");
  for (std::size_t i = 0; ok && i < changes.size(); ++i) ok = apply(changes[i], error);
  if (ok && run("COMMIT")) return true;
  // SQLite rolls back by itself after some errors and leaves the transaction open after others;
  // autocommit being off shows that it is still open. The rollback bypasses run so that error
  // keeps the message of the first failure.
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

}  // namespace eng
