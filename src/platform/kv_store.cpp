#include "platform/kv_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <variant>

namespace platform {

namespace {

// Type codes of the "type" column. Floats are stored as their 32-bit pattern so every
// value (NaN, -0, infinities) reads back bit for bit.
enum TypeCode : int { kTypeInt = 0, kTypeFloat = 1, kTypeString = 2 };

// Bumped when the table layout changes; a newer file is refused rather than rewritten.
// 1: the values; 2: and the generation of the state the file holds.
constexpr int kSchemaVersion = 2;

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

bool IsLockedOut(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The changes of one or more frames, to be committed together. A later batch absorbed into an
// earlier one wins key by key.
struct Batch {
  bool dirty = false;
  bool clearAll = false;
  std::map<std::string, std::optional<Value>, std::less<>> changes;  // nullopt: deleted
  int64_t generation = 0;

  void Absorb(Batch&& later) {
    if (!later.dirty) return;
    dirty = true;
    if (later.clearAll) {
      clearAll = true;
      changes.clear();
    }
    for (auto& [key, value] : later.changes) changes.insert_or_assign(key, std::move(value));
    generation = std::max(generation, later.generation);
  }
};

enum class WriteResult { kWritten, kLockedOut, kFailed };

// A file with nothing in it yet (or none at all): there is nothing of the player's to keep safe while
// it is made.
bool NoStoreYet(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT;
  return S_ISREG(info.st_mode) && info.st_size == 0;
}

// Puts a file's bytes (or a folder's entries) on the disk; a file that is not there is nothing to put.
bool SyncToDisk(const std::string& path, bool folder, std::string* error) {
  const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT && !folder) return true;
    *error = "sync " + path + ": " + std::strerror(errno);
    return false;
  }
  const bool synced = ::fsync(fd) == 0;
  if (!synced) *error = "sync " + path + ": " + std::strerror(errno);
  ::close(fd);
  return synced;
}

}  // namespace

struct SqliteKeyValueStore::Impl {
  sqlite3* db = nullptr;
  Statement put;
  Statement remove;
  Statement removeAll;
  Statement putGeneration;
  StoreWriterSettings settings;
  int schemaVersion = 0;
  int lastOpenCode = SQLITE_OK;
  std::string path;

  // Main thread.
  Cache cache;
  Batch pending;
  int64_t generation = 0;

  // Shared with the writer, under `mutex`.
  std::mutex mutex;
  std::condition_variable workReady;
  std::condition_variable workDone;
  Batch queued;
  bool writing = false;
  // A store made by this Open, whose file is written but not yet synced: the writer syncs it before
  // anything else, so the start does not wait on the disk for a file that holds nothing yet.
  bool newFileToSync = false;
  // Asked by StartSync: once the queued changes are in, the log goes into the file, on the disk.
  bool syncAsked = false;
  bool stopping = false;
  uint64_t attempts = 0;
  bool lastAttemptFailed = false;
  // When the writer tries again after a failed write; new changes bring a write the file refused
  // forward (the disk may have room again), never one locked out by another program.
  std::chrono::steady_clock::time_point retryAt{};
  bool refused = false;
  std::string failure;
  // Set with `failure` (which is never cleared), so the game's every-frame commit looks without locking.
  std::atomic<bool> failed{false};
  std::thread writer;

  ~Impl() {
    if (writer.joinable()) {
      {
        std::lock_guard lock(mutex);
        stopping = true;
      }
      workReady.notify_all();
      writer.join();
    }
    put.reset();
    remove.reset();
    removeAll.reset();
    putGeneration.reset();
    if (db != nullptr) sqlite3_close(db);
  }

  bool Exec(const char* sql, const char* what, std::string* error) {
    lastOpenCode = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (lastOpenCode == SQLITE_OK) return true;
    *error = ErrorText(db, what);
    return false;
  }

  bool Prepare(const char* sql, Statement* statement, std::string* error) {
    sqlite3_stmt* raw = nullptr;
    lastOpenCode = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    if (lastOpenCode != SQLITE_OK) {
      *error = ErrorText(db, "prepare");
      return false;
    }
    statement->reset(raw);
    return true;
  }

  // The first column of the first row; `missing` when there is no row.
  std::optional<int64_t> QueryInt(const char* sql, std::string* error, std::optional<int64_t> missing = std::nullopt) {
    Statement query;
    if (!Prepare(sql, &query, error)) return std::nullopt;
    lastOpenCode = sqlite3_step(query.get());
    if (lastOpenCode == SQLITE_DONE && missing) return missing;
    if (lastOpenCode != SQLITE_ROW) {
      *error = ErrorText(db, "read store header");
      return std::nullopt;
    }
    return sqlite3_column_int64(query.get(), 0);
  }

  // Read-only look at the file: ours (any older or the current layout), brand new, or
  // something we must not touch.
  bool CheckSchemaVersion(std::string* error, OpenRefusal* refusal) {
    const auto version = QueryInt("PRAGMA user_version", error);
    if (!version) return false;
    if (*version > kSchemaVersion) {
      *error = "store file was written by a newer version of the game (schema " + std::to_string(*version) + ")";
      *refusal = OpenRefusal::kNotOurs;
      return false;
    }
    if (*version == 0) {
      const auto tables = QueryInt("SELECT count(*) FROM sqlite_master", error);
      if (!tables) return false;
      if (*tables > 0) {
        *error = "file is a database of something else, not this game's store";
        *refusal = OpenRefusal::kNotOurs;
        return false;
      }
    }
    schemaVersion = static_cast<int>(*version);
    return true;
  }

  // Tables and version mark go in together, so a crash leaves either the file as it was or a
  // complete store of this layout.
  bool CreateSchema(std::string* error) {
    if (schemaVersion == kSchemaVersion) return true;
    const std::string sql =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
        "CREATE TABLE IF NOT EXISTS meta (name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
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
      lastOpenCode = rc;
      *error = ErrorText(db, "read store");
      return false;
    }
    const auto stored = QueryInt("SELECT value FROM meta WHERE name = 'generation'", error, 0);
    if (!stored) return false;
    generation = *stored;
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
    lastOpenCode = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (lastOpenCode == SQLITE_OK) return true;
    *error = ErrorText(db, "the file cannot be written, so the game's progress could not be saved in it");
    return false;
  }

  bool Open(const std::string& filePath, std::string* error, OpenRefusal* refusal) {
    *refusal = OpenRefusal::kUnusable;
    path = filePath;
    const bool onDisk = path != ":memory:";
    const bool makingIt = onDisk && NoStoreYet(path);
    lastOpenCode = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (lastOpenCode != SQLITE_OK) {
      *error = ErrorText(db, "open");
      return false;
    }
    sqlite3_extended_result_codes(db, 1);
    // The log beside the file stays from one run to the next, emptied at the quit (StartSync), so a run
    // neither makes it nor deletes it.
    int keepLog = 1;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &keepLog);
    // Another instance of the game may hold the write lock for a moment.
    sqlite3_busy_timeout(db, 2000);
    // The schema check is the first read of the file: a file that is not a database, or
    // one from a newer game, fails there, before anything has been written to it.
    // A file made now holds nothing of the player's: it is written without waiting for the disk (each
    // write is still made and checked here, so a full disk or a read-only folder refuses it at once),
    // and the writer syncs it before the first change goes in. Its first page goes in through a journal
    // kept in memory, so no journal file is made and deleted for it.
    const bool opened =
        CheckSchemaVersion(error, refusal) && CheckNotReadOnly(error) &&
        (!makingIt || Exec("PRAGMA synchronous = OFF", "configure", error)) &&
        (!makingIt || Exec("PRAGMA journal_mode = MEMORY", "configure", error)) &&
        Exec("PRAGMA journal_mode = WAL", "open", error) &&
        // In WAL mode a commit is in the file once it returns, whatever then happens to the game; only
        // a power cut can lose the last moments, which the save file's own sync covers.
        (makingIt || Exec("PRAGMA synchronous = NORMAL", "configure", error)) && CreateSchema(error) &&
        CheckWritable(error) && (!makingIt || Exec("PRAGMA synchronous = NORMAL", "configure", error)) &&
        LoadCache(error) && Prepare("INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)", &put, error) &&
        Prepare("DELETE FROM kv WHERE key = ?1", &remove, error) && Prepare("DELETE FROM kv", &removeAll, error) &&
        Prepare("INSERT OR REPLACE INTO meta (name, value) VALUES ('generation', ?1)", &putGeneration, error);
    if (!opened && *refusal == OpenRefusal::kUnusable && IsDamage(lastOpenCode)) *refusal = OpenRefusal::kDamaged;
    if (!opened) return false;
    *refusal = OpenRefusal::kNone;
    newFileToSync = makingIt;
    // The writer waits a moment for another program's lock, then tries again later.
    sqlite3_busy_timeout(db, static_cast<int>(settings.retryEvery.count()));
    writer = std::thread([this] { WriterLoop(); });
    return true;
  }

  // --- main thread ---

  // The first change after a Commit begins a new state of the store.
  void Touch() {
    if (pending.dirty) return;
    pending.dirty = true;
    pending.generation = ++generation;
  }

  void Set(std::string_view key, Value value) {
    Touch();
    pending.changes.insert_or_assign(std::string(key), value);
    auto found = cache.find(key);
    if (found != cache.end()) {
      found->second = std::move(value);
    } else {
      cache.emplace(std::string(key), std::move(value));
    }
  }

  const Value* Find(std::string_view key) const {
    const auto found = cache.find(key);
    return found != cache.end() ? &found->second : nullptr;
  }

  void HandOver(bool sync = false) {
    if (!pending.dirty && !sync) return;
    {
      std::lock_guard lock(mutex);
      queued.Absorb(std::move(pending));
      if (refused) retryAt = {};
      if (sync) syncAsked = true;
    }
    pending = Batch{};
    workReady.notify_one();
  }

  // --- writer thread ---

  bool Step(sqlite3_stmt* statement, const char* what, std::string* error, int* rc) {
    *rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (*rc == SQLITE_DONE) return true;
    *error = ErrorText(db, what);
    return false;
  }

  bool BindKey(sqlite3_stmt* statement, std::string_view key) {
    return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
  }

  bool BindValue(sqlite3_stmt* statement, const Value& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
      return sqlite3_bind_int(statement, 2, kTypeInt) == SQLITE_OK && sqlite3_bind_int64(statement, 3, *i) == SQLITE_OK;
    }
    if (const auto* f = std::get_if<float>(&value)) {
      return sqlite3_bind_int(statement, 2, kTypeFloat) == SQLITE_OK &&
             sqlite3_bind_int64(statement, 3, std::bit_cast<uint32_t>(*f)) == SQLITE_OK;
    }
    const std::string& s = std::get<std::string>(value);
    return sqlite3_bind_int(statement, 2, kTypeString) == SQLITE_OK &&
           sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT) == SQLITE_OK;
  }

  bool WriteChanges(const Batch& batch, std::string* error, int* rc) {
    if (batch.clearAll && !Step(removeAll.get(), "delete all", error, rc)) return false;
    for (const auto& [key, value] : batch.changes) {
      sqlite3_stmt* statement = value ? put.get() : remove.get();
      if (!BindKey(statement, key) || (value && !BindValue(statement, *value))) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        *rc = SQLITE_ERROR;
        *error = ErrorText(db, "bind");
        return false;
      }
      if (!Step(statement, value ? "write" : "delete", error, rc)) return false;
    }
    if (sqlite3_bind_int64(putGeneration.get(), 1, batch.generation) != SQLITE_OK) {
      *rc = SQLITE_ERROR;
      *error = ErrorText(db, "bind");
      return false;
    }
    return Step(putGeneration.get(), "write", error, rc);
  }

  // One transaction for the whole batch: all of it is in the file, or none.
  WriteResult Write(const Batch& batch, std::string* error) {
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      *error = ErrorText(db, "write");
      return IsLockedOut(rc) ? WriteResult::kLockedOut : WriteResult::kFailed;
    }
    if (WriteChanges(batch, error, &rc)) {
      rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      if (rc == SQLITE_OK) return WriteResult::kWritten;
      *error = ErrorText(db, "commit");
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return IsLockedOut(rc) ? WriteResult::kLockedOut : WriteResult::kFailed;
  }

  // The new file, its log and the folder's entries for them, on the disk.
  bool SyncNewFile(std::string* error) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    return SyncToDisk(path, false, error) && SyncToDisk(path + "-wal", false, error) && SyncToDisk(folder, true, error);
  }

  void WriterLoop() {
    using Clock = std::chrono::steady_clock;
    bool lockedOut = false;
    Clock::time_point lockedOutSince{};
    std::unique_lock lock(mutex);
    if (newFileToSync) {
      lock.unlock();
      std::string error;
      const bool synced = SyncNewFile(&error);
      lock.lock();
      newFileToSync = false;
      if (!synced && failure.empty()) failure = error;
      failed.store(!failure.empty(), std::memory_order_release);
      workDone.notify_all();
    }
    while (!stopping) {
      if (!queued.dirty && syncAsked) {
        writing = true;
        lock.unlock();
        // The log synced, its pages copied into the file, the file synced, and the log emptied. One that
        // cannot finish now (another program reading) leaves the rest to the close and the next start.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        lock.lock();
        writing = false;
        syncAsked = false;
        workDone.notify_all();
        continue;
      }
      if (!queued.dirty) {
        workReady.wait(lock);
        continue;
      }
      if (Clock::now() < retryAt) {
        workReady.wait_until(lock, retryAt);
        continue;
      }
      Batch work = std::move(queued);
      queued = Batch{};
      writing = true;
      lock.unlock();
      std::string error;
      const WriteResult result = Write(work, &error);
      lock.lock();
      writing = false;
      ++attempts;
      lastAttemptFailed = result != WriteResult::kWritten;
      refused = result == WriteResult::kFailed;
      if (result == WriteResult::kWritten) {
        lockedOut = false;
      } else {
        // Nothing is dropped: the batch goes back under whatever came meanwhile, for the next try.
        work.Absorb(std::move(queued));
        queued = std::move(work);
        const auto now = Clock::now();
        if (result == WriteResult::kLockedOut) {
          if (!lockedOut) lockedOutSince = now;
          lockedOut = true;
          if (now - lockedOutSince >= settings.lockedOutFor && failure.empty())
            failure = error + " (another program held the store for " +
                      std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now - lockedOutSince).count()) +
                      " s)";
          lastAttemptFailed = !failure.empty();
          retryAt = now + settings.retryEvery;
        } else {
          if (failure.empty()) failure = error;
          retryAt = now + std::chrono::seconds(1);
        }
      }
      failed.store(!failure.empty(), std::memory_order_release);
      workDone.notify_all();
    }
  }

  // Main thread: hands the changes over and waits until the writer has nothing left, or has failed
  // again since the call.
  void HandOverAndWait() {
    std::unique_lock lock(mutex);
    queued.Absorb(std::move(pending));
    pending = Batch{};
    if (refused) retryAt = {};
    const uint64_t startedAt = attempts;
    workReady.notify_one();
    workDone.wait(lock, [&] {
      if (!queued.dirty && !writing && !newFileToSync && !syncAsked) return true;
      return !failure.empty() && attempts > startedAt && lastAttemptFailed;
    });
  }
};

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::OpenSettingDamagedAside(const std::string& filePath,
                                                                                  std::string* setAside,
                                                                                  std::string* error) {
  setAside->clear();
  OpenRefusal refusal{};
  auto store = Open(filePath, error, &refusal);
  if (store || refusal != OpenRefusal::kDamaged) return store;
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = filePath + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
    std::filesystem::rename(filePath, aside, ec);
    if (ec) return nullptr;
    for (const char* part : {"-wal", "-shm"}) std::filesystem::rename(filePath + part, aside + part, ec);
    *setAside = aside;
    return Open(filePath, error, &refusal);
  }
  return nullptr;
}

void KeyValueStore::RunBeforeCommit() {
  if (!beforeCommit_ || inBeforeCommit_) return;
  struct Running {
    bool& flag;
    explicit Running(bool& f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
  } running(inBeforeCommit_);
  beforeCommit_();
}

void KeyValueStore::ReportWriteFailure(const std::string& reason) {
  if (WriteFailed()) return;
  writeFailure_ = reason.empty() ? "unknown error" : reason;
  std::fprintf(stderr, "key-value store: %s; changes from now on may not be kept\n", writeFailure_.c_str());
}

SqliteKeyValueStore::SqliteKeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SqliteKeyValueStore::~SqliteKeyValueStore() { Flush(); }

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::string& filePath, std::string* error,
                                                               OpenRefusal* refusal, StoreWriterSettings settings) {
  auto impl = std::make_unique<Impl>();
  impl->settings = settings;
  std::string reason;
  OpenRefusal why = OpenRefusal::kNone;
  const bool opened = impl->Open(filePath, &reason, &why);
  if (refusal != nullptr) *refusal = why;
  if (!opened) {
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

bool SqliteKeyValueStore::SetInt(std::string_view key, int32_t value) {
  impl_->Set(key, value);
  return true;
}

bool SqliteKeyValueStore::SetFloat(std::string_view key, float value) {
  impl_->Set(key, value);
  return true;
}

bool SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
  impl_->Set(key, std::string(value));
  return true;
}

bool SqliteKeyValueStore::DeleteKey(std::string_view key) {
  impl_->Touch();
  impl_->pending.changes.insert_or_assign(std::string(key), std::nullopt);
  const auto found = impl_->cache.find(key);
  if (found != impl_->cache.end()) impl_->cache.erase(found);
  return true;
}

bool SqliteKeyValueStore::DeleteAll() {
  impl_->Touch();
  impl_->pending.clearAll = true;
  impl_->pending.changes.clear();
  impl_->cache.clear();
  return true;
}

void SqliteKeyValueStore::Commit() {
  if (impl_->pending.dirty) RunBeforeCommit();
  impl_->HandOver();
  TakeWriterFailure();
}

void SqliteKeyValueStore::StartSync() {
  if (impl_->pending.dirty) RunBeforeCommit();
  impl_->HandOver(/*sync=*/true);
  TakeWriterFailure();
}

bool SqliteKeyValueStore::Flush() {
  if (impl_->pending.dirty) RunBeforeCommit();
  impl_->HandOverAndWait();
  TakeWriterFailure();
  return !WriteFailed();
}

int64_t SqliteKeyValueStore::Generation() const { return impl_->generation; }

void SqliteKeyValueStore::RaiseGeneration(int64_t generation) {
  if (impl_->generation >= generation) return;
  impl_->generation = generation;
  impl_->pending.dirty = true;
  impl_->pending.generation = ++impl_->generation;
}

void SqliteKeyValueStore::TakeWriterFailure() {
  if (!impl_->failed.load(std::memory_order_acquire)) return;
  std::string failure;
  {
    std::lock_guard lock(impl_->mutex);
    failure = impl_->failure;
  }
  if (!failure.empty()) ReportWriteFailure(failure);
}

}  // namespace platform
