/*
 * Assembles a game session from test doubles and takes it apart again. The constructor settles the
 * data folder, then builds the services, hands them to a new Session and sets its network clock to
 * the start time. The public references and pointers of TestSession all lead into that one
 * Session, so they are good only while it lives. On destruction the session goes first and a
 * temporary folder after it.
 */
#include "harness/TestSession.h"

#include <cstdlib>
#include <filesystem>

#include "platform/adverts.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/phone.h"
#include "platform/purchases.h"
#include "platform/random.h"
#include "platform/reachability.h"
#include "platform/saved_games.h"
#include "platform/sound.h"

namespace game {

namespace {

std::string MakeTempFolder() {
  // mkdtemp overwrites the six X's in place, so it needs this writable string; a failure comes
  // back as an empty path.
  std::string pattern = (std::filesystem::temp_directory_path() / "catcafe-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}

// Order matters here: the store must exist before the localization that reads the kept language
// from it, and the zone before the device clock.
std::unique_ptr<OwnedServices> MakeTestServices(platform::MainQueue& queue, const TestSessionOptions& o,
                                                const std::string& dataDir) {
  auto s = std::make_unique<OwnedServices>();
  s->store = o.store ? o.store() : platform::SqliteKeyValueStore::OpenInMemory();
  s->dataFolder = std::make_unique<platform::DataFolder>(dataDir);
  s->sound = std::make_unique<platform::Sound>();
  // An empty language starts as the executable does: the kept choice, else Korean.
  s->localization =
      std::make_unique<platform::Localization>(platform::Localization::StartLanguage(o.language, *s->store, "Korean"));
  s->localization->KeepChoicesIn(s->store.get());
  s->random = std::make_unique<platform::Random>(o.seed);
  if (o.zone) {
    s->zone = o.zone();
  } else {
    s->zone = std::make_unique<platform::FixedOffsetZone>(o.utcOffsetSeconds);
  }
  // The start time is local, the device clock runs on UTC: with the default offset of nine hours,
  // 10:00 becomes 01:00 the same day.
  s->deviceClock = std::make_unique<platform::ManualDeviceClock>(o.startTime.ToUniversalTime(*s->zone));
  if (o.realHttp) s->http = std::make_unique<platform::CurlHttpClient>(queue);
  else s->http = std::make_unique<platform::FakeHttpClient>(queue);
  s->reachability = std::make_unique<platform::FixedReachability>();
  s->savedGames = std::make_unique<platform::SavedGamesService>(
      queue, platform::SavedGamesSettings{platform::DefaultCloudFolder(dataDir), false});
  s->adverts = std::make_unique<platform::AdvertService>(queue);
  platform::PurchaseSettings purchases;
  purchases.ledgerFolder = dataDir;
  s->purchases = std::make_unique<platform::PurchaseService>(queue, purchases);
  s->phone = std::make_unique<platform::RecordingPhone>();
  return s;
}

std::unique_ptr<Session> MakeTestSession(platform::MainQueue& queue, const TestSessionOptions& o,
                                         const std::string& dataDir) {
  SessionSettings settings;
  settings.time.source = TimeSource::Manual;  // the test sets the network time
  settings.versionUrl = o.versionUrl;
  settings.couponCode = o.couponCode;
  auto session = std::make_unique<Session>(queue, MakeTestServices(queue, o, dataDir), std::move(settings));
  // With the manual source no query sets the network time, so it is given here, as local time,
  // before the test gets the session.
  session->timeServer.StoreServerTime(o.startTime);
  return session;
}

}  // namespace

platform::DateTime LocalDate(int year, int month, int day, int hour, int minute, int second) {
  return platform::DateTime::FromCivil(year, month, day, hour, minute, second, platform::DateTimeKind::Local).value();
}

// Members are initialized in the order the class declares them: the folder and the queue come
// before the session that needs them, and the references into the session after it.
TestSession::TestSession(const TestSessionOptions& options)
    : dataDir_(options.dataDir.empty() ? MakeTempFolder() : options.dataDir),
      removeDataDir_(options.dataDir.empty()),
      session(MakeTestSession(queue, options, dataDir_)),
      engine(session->engine),
      owned(*session->owned),
      services(session->services),
      timeServer(&session->timeServer),
      scene(session->scene.get()) {}

TestSession::~TestSession() {
  // Ends the session before its folder is removed, so that nothing in it still uses the files. A
  // folder the test named itself is kept.
  session.reset();
  std::error_code ec;
  if (removeDataDir_ && !dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

// Moves only the network clock; the device clock stays where it was. At 10:00, 3600 seconds give
// 11:00.
void TestSession::AdvanceNetworkTime(double seconds) {
  if (seconds != 0) timeServer->StoreServerTime(timeServer->ServerTime().AddSeconds(seconds));
}

platform::RecordingPhone& TestSession::phone() { return static_cast<platform::RecordingPhone&>(*owned.phone); }

// The cast is unchecked and holds only when realHttp is false; otherwise the object is a
// CurlHttpClient.
platform::FakeHttpClient& TestSession::http() { return static_cast<platform::FakeHttpClient&>(*owned.http); }

}  // namespace game
