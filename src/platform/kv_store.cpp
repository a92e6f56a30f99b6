#include "platform/kv_store.h"

#include <sqlite3.h>

#include <bit>
#include <cstdio>
#include <functional>
#include <unordered_map>
#include <utility>
#include <variant>

namespace platform {

namespace {

// Type codes of the "type" column. Floats are stored as their 32-bit pattern so every
// value (NaN, -0, infinities) reads back bit for bit.
enum TypeCode : int { kTypeInt = 0, kTypeFloat = 1, kTypeString = 2 };

// Bumped when the table layout changes; a newer file is refused rather than rewritten.
constexpr int kSchemaVersion = 1;

using Value = std::variant<int32_t, float, std::string>;

struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

std::string ErrorText(sqlite3* db, const char* what) {
  std::string text = what;
  text += ": ";
  text += db != nullptr ? sqlite3_errmsg(db) : "out of memory";
  return text;
}

}  // namespace

struct SqliteKeyValueStore::Impl {
  sqlite3* db = nullptr;
  Statement put;
  Statement remove;
  Statement removeAll;
  Cache cache;
  std::string lastError;
  int schemaVersion = 0;

  ~Impl() {
    put.reset();
    remove.reset();
    removeAll.reset();
    if (db != nullptr) sqlite3_close(db);
  }

  bool Exec(const char* sql, const char* what, std::string* error) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    *error = ErrorText(db, what);
    return false;
  }

  bool Prepare(const char* sql, Statement* statement, std::string* error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
      *error = ErrorText(db, "prepare");
      return false;
    }
    statement->reset(raw);
    return true;
  }

  int QueryInt(const char* sql, std::string* error) {
    Statement query;
    if (!Prepare(sql, &query, error)) return -1;
    if (sqlite3_step(query.get()) != SQLITE_ROW) {
      *error = ErrorText(db, "read store header");
      return -1;
    }
    return sqlite3_column_int(query.get(), 0);
  }

  // Read-only look at the file: ours (any older or the current layout), brand new, or
  // something we must not touch.
  bool CheckSchemaVersion(std::string* error) {
    const int version = QueryInt("PRAGMA user_version", error);
    if (version < 0) return false;
    if (version > kSchemaVersion) {
      *error = "store file was written by a newer version of the game (schema " + std::to_string(version) + ")";
      return false;
    }
    if (version == 0) {
      const int tables = QueryInt("SELECT count(*) FROM sqlite_master", error);
      if (tables < 0) return false;
      if (tables > 0) {
        *error = "file is a database of something else, not this game's store";
        return false;
      }
    }
    schemaVersion = version;
    return true;
  }

  // Table and version mark go in together, so a crash leaves either a new empty file or
  // a complete store.
  bool CreateSchema(std::string* error) {
    if (schemaVersion == kSchemaVersion) return true;
    const std::string sql =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
        "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";"
        "COMMIT;";
    if (Exec(sql.c_str(), "create store", error)) return true;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }

  bool LoadCache(std::string* error) {
    Statement query;
    if (!Prepare("SELECT key, type, value FROM kv", &query, error)) return false;
    int rc;
    while ((rc = sqlite3_step(query.get())) == SQLITE_ROW) {
      const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
      std::string key(keyText != nullptr ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(query.get(), 0)));
      const int type = sqlite3_column_int(query.get(), 1);
      const int storage = sqlite3_column_type(query.get(), 2);
      if (type == kTypeInt && storage == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(query.get(), 2);
        if (value >= INT32_MIN && value <= INT32_MAX) cache.emplace(std::move(key), static_cast<int32_t>(value));
      } else if (type == kTypeFloat && storage == SQLITE_INTEGER) {
        const sqlite3_int64 bits = sqlite3_column_int64(query.get(), 2);
        if (bits >= 0 && bits <= UINT32_MAX) cache.emplace(std::move(key), std::bit_cast<float>(static_cast<uint32_t>(bits)));
      } else if (type == kTypeString && storage != SQLITE_NULL) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 2));
        cache.emplace(std::move(key),
                      std::string(text != nullptr ? text : "", static_cast<size_t>(sqlite3_column_bytes(query.get(), 2))));
      }
      // Rows of any other shape are not ours to interpret: they stay in the file, unread.
    }
    if (rc != SQLITE_DONE) {
      *error = ErrorText(db, "read store");
      return false;
    }
    return true;
  }

  // Refused before anything is written: a file we may read but not change.
  bool CheckNotReadOnly(std::string* error) {
    if (sqlite3_db_readonly(db, "main") != 1) return true;
    *error = "the file is read-only, so the game's progress could not be saved in it";
    return false;
  }

  // One real committed change (the layout mark, set to what it is), so a file the system will
  // not let us write (a full disk, a read-only mount) is found now rather than at the first save.
  bool CheckWritable(std::string* error) {
    const std::string sql = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    *error = ErrorText(db, "the file cannot be written, so the game's progress could not be saved in it");
    return false;
  }

  bool Open(const std::string& path, std::string* error) {
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      *error = ErrorText(db, "open");
      return false;
    }
    sqlite3_extended_result_codes(db, 1);
    // Another instance of the game may hold the write lock for a moment.
    sqlite3_busy_timeout(db, 2000);
    // The schema check is the first read of the file: a file that is not a database, or
    // one from a newer game, fails there, before anything has been written to it.
    return CheckSchemaVersion(error) && CheckNotReadOnly(error) && Exec("PRAGMA journal_mode = WAL", "open", error) &&
           Exec("PRAGMA synchronous = FULL", "configure", error) && CreateSchema(error) && CheckWritable(error) &&
           LoadCache(error) &&
           Prepare("INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)", &put, error) &&
           Prepare("DELETE FROM kv WHERE key = ?1", &remove, error) &&
           Prepare("DELETE FROM kv", &removeAll, error);
  }

  // Runs one prepared change in its own (auto-committed) transaction.
  bool Run(sqlite3_stmt* statement, const char* what) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    lastError = ErrorText(db, what);
    return false;
  }

  bool BindKey(sqlite3_stmt* statement, std::string_view key) {
    return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
  }

  bool Put(std::string_view key, Value value) {
    sqlite3_stmt* statement = put.get();
    bool bound = BindKey(statement, key);
    if (const auto* i = std::get_if<int32_t>(&value)) {
      bound = bound && sqlite3_bind_int(statement, 2, kTypeInt) == SQLITE_OK &&
              sqlite3_bind_int64(statement, 3, *i) == SQLITE_OK;
    } else if (const auto* f = std::get_if<float>(&value)) {
      bound = bound && sqlite3_bind_int(statement, 2, kTypeFloat) == SQLITE_OK &&
              sqlite3_bind_int64(statement, 3, std::bit_cast<uint32_t>(*f)) == SQLITE_OK;
    } else {
      const std::string& s = std::get<std::string>(value);
      bound = bound && sqlite3_bind_int(statement, 2, kTypeString) == SQLITE_OK &&
              sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    if (!bound) {
      lastError = ErrorText(db, "bind");
      sqlite3_reset(statement);
      sqlite3_clear_bindings(statement);
      return false;
    }
    if (!Run(statement, "write")) return false;
    auto found = cache.find(key);
    if (found != cache.end()) {
      found->second = std::move(value);
    } else {
      cache.emplace(std::string(key), std::move(value));
    }
    return true;
  }

  const Value* Find(std::string_view key) const {
    const auto found = cache.find(key);
    return found != cache.end() ? &found->second : nullptr;
  }
};

void KeyValueStore::ReportWriteFailure(const std::string& reason) {
  if (WriteFailed()) return;
  writeFailure_ = reason.empty() ? "unknown error" : reason;
  std::fprintf(stderr, "key-value store: %s; changes from now on may not be kept\n", writeFailure_.c_str());
}

SqliteKeyValueStore::SqliteKeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

bool SqliteKeyValueStore::Reported(bool ok) {
  if (!ok) ReportWriteFailure(impl_->lastError);
  return ok;
}
SqliteKeyValueStore::~SqliteKeyValueStore() = default;

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::string& filePath, std::string* error) {
  auto impl = std::make_unique<Impl>();
  std::string reason;
  if (!impl->Open(filePath, &reason)) {
    if (error != nullptr) *error = filePath + ": " + reason;
    return nullptr;
  }
  return std::unique_ptr<SqliteKeyValueStore>(new SqliteKeyValueStore(std::move(impl)));
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::OpenInMemory() {
  std::string error;
  auto store = Open(":memory:", &error);
  if (store == nullptr) std::fprintf(stderr, "key-value store: %s\n", error.c_str());
  return store;
}

int32_t SqliteKeyValueStore::GetInt(std::string_view key, int32_t defaultValue) const {
  const Value* value = impl_->Find(key);
  const auto* i = value != nullptr ? std::get_if<int32_t>(value) : nullptr;
  return i != nullptr ? *i : defaultValue;
}

float SqliteKeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  const Value* value = impl_->Find(key);
  const auto* f = value != nullptr ? std::get_if<float>(value) : nullptr;
  return f != nullptr ? *f : defaultValue;
}

std::string SqliteKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* value = impl_->Find(key);
  const auto* s = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return s != nullptr ? *s : std::string(defaultValue);
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const { return impl_->Find(key) != nullptr; }

bool SqliteKeyValueStore::SetInt(std::string_view key, int32_t value) { return Reported(impl_->Put(key, value)); }
bool SqliteKeyValueStore::SetFloat(std::string_view key, float value) { return Reported(impl_->Put(key, value)); }
bool SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
  return Reported(impl_->Put(key, std::string(value)));
}

bool SqliteKeyValueStore::DeleteKey(std::string_view key) {
  if (!impl_->BindKey(impl_->remove.get(), key)) {
    impl_->lastError = ErrorText(impl_->db, "bind");
    sqlite3_reset(impl_->remove.get());
    return Reported(false);
  }
  if (!impl_->Run(impl_->remove.get(), "delete")) return Reported(false);
  const auto found = impl_->cache.find(key);
  if (found != impl_->cache.end()) impl_->cache.erase(found);
  return true;
}

bool SqliteKeyValueStore::DeleteAll() {
  if (!impl_->Run(impl_->removeAll.get(), "delete all")) return Reported(false);
  impl_->cache.clear();
  return true;
}

const std::string& SqliteKeyValueStore::LastError() const { return impl_->lastError; }

}  // namespace platform
