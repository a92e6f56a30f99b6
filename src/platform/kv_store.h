#pragma once
// The key-value store behind the money model, mission counters and tutorial positions.
// Every value keeps the type it was written with: reading a key as another type gives
// the caller's default (HasKey still says it exists; a set of another type replaces it).
// Main thread only: reads come from memory, and the changes of a frame go to the file together,
// written off the frame's path.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;

  // Each change is read back at once and goes to the file with the next Commit; true when it was
  // taken. A change the file then refuses is reported by WriteFailed, and the value read back stays
  // the new one (the game plays on with it, and the notice says progress is not kept).
  virtual bool SetInt(std::string_view key, int32_t value) = 0;
  virtual bool SetFloat(std::string_view key, float value) = 0;
  virtual bool SetString(std::string_view key, std::string_view value) = 0;
  virtual bool DeleteKey(std::string_view key) = 0;
  virtual bool DeleteAll() = 0;

  // Hands every change since the last call to the writer as one transaction; never waits. The game
  // calls it once a frame and after a restore.
  virtual void Commit() {}
  // Commits and waits until every change is in the file, or has failed; false when a change has
  // failed since the store opened.
  virtual bool Flush() { return !WriteFailed(); }
  // Commits, and has the writer then put the whole file on the disk and empty its log, without waiting:
  // the quit asks before it waits for the save file, so the two waits on the disk overlap and the close
  // has nothing left to do. Flush waits for it too.
  virtual void StartSync() { Commit(); }
  // The number of the newest state the store holds in memory, counting every state the file has
  // ever had: it grows with the first change after each Commit, and the file keeps it with the
  // changes. A save file that records it can tell whether the store moved on after that save.
  virtual int64_t Generation() const { return 0; }
  // The next state gets a number above `generation` (a save file's, restored into this store).
  virtual void RaiseGeneration(int64_t generation) { (void)generation; }

  // Run at each hand-over that carries changes, just before they go: what it sets goes to the file in
  // the same transaction (the game keeps its save record beside the values that change with it).
  // Empty: none.
  void SetBeforeCommit(std::function<void()> hook) { beforeCommit_ = std::move(hook); }

  // Whether a change has failed since the store opened: some of this session's progress is lost,
  // whatever later changes do.
  bool WriteFailed() const { return !writeFailure_.empty(); }
  // Why the first failed change failed; empty while none has.
  const std::string& WriteFailure() const { return writeFailure_; }

 protected:
  // Calls the hook above (never from within itself).
  void RunBeforeCommit();
  // Keeps the first failure and writes it to the log; later ones only fail their call, so a store
  // gone bad does not fill the log with a line per change.
  void ReportWriteFailure(const std::string& reason);

 private:
  std::string writeFailure_;
  std::function<void()> beforeCommit_;
  bool inBeforeCommit_ = false;
};

// How the real store's writer deals with another program holding the file's write lock.
struct StoreWriterSettings {
  // A change still not written after being locked out this long counts as failed (it is still
  // tried again after that, and lands if the lock goes).
  std::chrono::milliseconds lockedOutFor{30000};
  // The pause between two tries while locked out.
  std::chrono::milliseconds retryEvery{50};
};

// The real store: one SQLite file (WAL journal; a commit survives the game's crash, a power cut
// may lose the last moments), read through a cache of every row loaded at open. A writer thread
// commits each Commit's changes as one transaction, retrying while another program holds the lock.
class SqliteKeyValueStore final : public KeyValueStore {
 public:
  // Name of the store's file in the data folder.
  static constexpr const char* kDefaultFileName = "prefs.sqlite";

  // Why Open refused a file.
  enum class OpenRefusal {
    kNone,
    kUnusable,  // cannot be read or written now (a folder, permissions, a full disk): left alone
    kNotOurs,   // another program's database or a newer game's store: left alone
    kDamaged,   // not a database, or a damaged one: the player's values in it cannot be read
  };

  // Opens the file, creating it when missing (its folder must exist). On failure returns
  // nullptr with the reason in *error; a file that is no database, another program's
  // database or a store of a newer game is never changed. A file that can be read but not
  // written (read-only, a full disk) is refused too: the game would lose every change.
  static std::unique_ptr<SqliteKeyValueStore> Open(const std::string& filePath, std::string* error = nullptr,
                                                   OpenRefusal* refusal = nullptr, StoreWriterSettings settings = {});
  // As Open; but a damaged file is first moved aside (with its log) as "<file>.damaged" (or
  // ".damaged-2", ...), its name given in *setAside, and a new store is made in its place, for the save
  // file to fill. A damaged file that cannot be moved is refused as by Open.
  static std::unique_ptr<SqliteKeyValueStore> OpenSettingDamagedAside(const std::string& filePath,
                                                                      std::string* setAside,
                                                                      std::string* error = nullptr);
  // A private in-memory database, for tests.
  static std::unique_ptr<SqliteKeyValueStore> OpenInMemory();

  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  bool HasKey(std::string_view key) const override;

  bool SetInt(std::string_view key, int32_t value) override;
  bool SetFloat(std::string_view key, float value) override;
  bool SetString(std::string_view key, std::string_view value) override;
  bool DeleteKey(std::string_view key) override;
  bool DeleteAll() override;
  void Commit() override;
  bool Flush() override;
  void StartSync() override;
  int64_t Generation() const override;
  void RaiseGeneration(int64_t generation) override;

 private:
  // Reports a failure the writer has met since the last look.
  void TakeWriterFailure();
  struct Impl;
  explicit SqliteKeyValueStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
