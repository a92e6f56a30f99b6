#pragma once
// The key-value store behind the money model, mission counters and tutorial positions.
// Every value keeps the type it was written with: reading a key as another type gives
// the caller's default (HasKey still says it exists; a set of another type replaces it).
// Main thread only.
#include <cstdint>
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

  // Each returns only once the change is committed; true on success. On failure the
  // stored and cached value stay as they were.
  virtual bool SetInt(std::string_view key, int32_t value) = 0;
  virtual bool SetFloat(std::string_view key, float value) = 0;
  virtual bool SetString(std::string_view key, std::string_view value) = 0;
  virtual bool DeleteKey(std::string_view key) = 0;
  virtual bool DeleteAll() = 0;

  // Whether a change has failed since the store opened: some of this session's progress is lost,
  // whatever later changes do.
  bool WriteFailed() const { return !writeFailure_.empty(); }
  // Why the first failed change failed; empty while none has.
  const std::string& WriteFailure() const { return writeFailure_; }

 protected:
  // Keeps the first failure and writes it to the log; later ones only fail their call, so a store
  // gone bad does not fill the log with a line per change.
  void ReportWriteFailure(const std::string& reason);

 private:
  std::string writeFailure_;
};

// The real store: one SQLite file (WAL journal, full sync, one transaction per change),
// read through a cache of every row loaded at open.
class SqliteKeyValueStore final : public KeyValueStore {
 public:
  // Name of the store's file in the data folder.
  static constexpr const char* kDefaultFileName = "prefs.sqlite";

  // Opens the file, creating it when missing (its folder must exist). On failure returns
  // nullptr with the reason in *error; a file that is no database, another program's
  // database or a store of a newer game is never changed. A file that can be read but not
  // written (read-only, a full disk) is refused too: the game would lose every change.
  static std::unique_ptr<SqliteKeyValueStore> Open(const std::string& filePath, std::string* error = nullptr);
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

  // Why the last failed call failed; empty when none has.
  const std::string& LastError() const;

 private:
  // Passes `ok` through, reporting the failure behind a false one.
  bool Reported(bool ok);
  struct Impl;
  explicit SqliteKeyValueStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
