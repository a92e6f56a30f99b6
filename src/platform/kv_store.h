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
};

// The real store: one SQLite file (WAL journal, full sync, one transaction per change),
// read through a cache of every row loaded at open.
class SqliteKeyValueStore final : public KeyValueStore {
 public:
  // Name of the store's file in the data folder.
  static constexpr const char* kDefaultFileName = "prefs.sqlite";

  // Opens the file, creating it when missing (its folder must exist). On failure returns
  // nullptr with the reason in *error; a file that is no database, another program's
  // database or a store of a newer game is never changed.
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
  struct Impl;
  explicit SqliteKeyValueStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
