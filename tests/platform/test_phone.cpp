// Share, mail, addresses, device facts and relaunch on this machine.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

#include "platform/phone.h"

namespace fs = std::filesystem;

namespace {

// When the relaunch test re-executes this test program, the new copy only writes down its
// arguments and leaves, before any test runs.
const bool kRelaunchProbe = [] {
  // Runs while this program's globals are initialised, before main. An ordinary run lacks the
  // variable and goes on; when it is set, it holds the path of the file to write.
  const char* file = std::getenv("CATCAFE_RELAUNCH_PROBE");
  if (!file) return false;
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::stringstream arguments;
  arguments << in.rdbuf();
  std::ofstream(file, std::ios::binary) << arguments.str();
  // The stream above is a temporary, closed and flushed at the end of its statement, so leaving
  // without destructors does not cut the file short. The relaunch test waits for this 0.
  _exit(0);
}();

using platform::DesktopPhone;
using platform::PhoneSettings;
using platform::RecordingPhone;

// A file that cannot be opened reads as empty text, not as an error; the opener test polls a log
// that may not exist yet and relies on this.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class PhoneTest : public ::testing::Test {
 protected:
  PhoneTest() {
    static std::atomic<int> counter{0};
    // Process id and counter keep parallel runs and the tests within one process apart; remove_all
    // below clears what an earlier process with the same id left behind.
    root = fs::temp_directory_path() / ("catcafe-phone-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~PhoneTest() override { fs::remove_all(root); }

  PhoneSettings Settings(bool window = false) {
    PhoneSettings settings;
    settings.outboxFolder = (root / "outbox").string();
    settings.windowShown = window;
    settings.appVersion = "1.0.7";
    return settings;
  }
  std::vector<fs::path> Outbox(const std::string& extension) {
    std::vector<fs::path> found;
    // Throws if the folder does not exist. The fixture does not create it, so a phone must have
    // written something first.
    for (const auto& entry : fs::directory_iterator(root / "outbox")) {
      if (entry.path().extension() == extension) found.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting by name lets the share test take notes[0] as the
    // first share, which needs file names that sort in the order they were written.
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path root;
};

TEST_F(PhoneTest, SharesLandInTheOutbox) {
  DesktopPhone phone(Settings());
  fs::path shot = root / "shared img.png";
  std::ofstream(shot, std::ios::binary) << "PNG bytes";
  ASSERT_TRUE(phone.ShareFile(shot.string(), "별솔서가", "https://store.example/cafe", "https://store.example/cafe"));
  ASSERT_TRUE(phone.ShareText("별솔서가으로 초대합니다!", "https://store.example/cafe", "Share Via"));

  auto notes = Outbox(".txt");
  ASSERT_EQ(notes.size(), 2u);
  std::string first = ReadAll(notes[0]);
  EXPECT_NE(first.find("Subject: 별솔서가\n"), std::string::npos);
  EXPECT_NE(first.find("Link: https://store.example/cafe"), std::string::npos);
  auto png = Outbox(".png");
  ASSERT_EQ(png.size(), 1u);
  EXPECT_EQ(ReadAll(png[0]), "PNG bytes");
  std::string second = ReadAll(notes[1]);
  EXPECT_NE(second.find("Chooser: Share Via"), std::string::npos);
  EXPECT_NE(second.find("Subject: 별솔서가으로 초대합니다!"), std::string::npos);

  EXPECT_FALSE(phone.ShareFile((root / "missing.png").string(), "s", "t", "l"));
  DesktopPhone nowhere(PhoneSettings{});  // no outbox set: nothing lands in the working folder
  EXPECT_FALSE(nowhere.ShareText("s", "t", "Share Via"));
  EXPECT_FALSE(nowhere.ComposeMail("a@b.example", "s", "t"));
}

TEST_F(PhoneTest, MailtoAddressComposesAnEmlWithoutHeaderInjection) {
  DesktopPhone phone(Settings());
  phone.OpenURL(
      "mailto:help@cafe.example?subject=%EB%B2%84%EA%B7%B8%20report%0ABcc:%20evil@x.example"
      "&body=%0A%0A________Device%20Model%20:%20Test");
  auto mails = Outbox(".eml");
  ASSERT_EQ(mails.size(), 1u);
  std::string mail = ReadAll(mails[0]);
  EXPECT_EQ(mail.rfind("To: help@cafe.example\r\n", 0), 0u);
  EXPECT_EQ(mail.find("\nBcc:"), std::string::npos) << "a line break in the subject cannot add a header";
  EXPECT_NE(mail.find("Subject: =?UTF-8?B?"), std::string::npos);
  EXPECT_NE(mail.find("charset=UTF-8"), std::string::npos);
  // Four line ends in a row: the last header's own, the blank line that closes the headers, and
  // the two %0A that open the body, written as CRLF.
  EXPECT_NE(mail.find("\r\n\r\n\r\n\r\n________Device Model : Test"), std::string::npos);
  std::string log = ReadAll(root / "outbox" / "opened-urls.log");
  EXPECT_NE(log.find("mailto:help@cafe.example"), std::string::npos);
}

TEST(PhoneUrlTest, MailtoParsing) {
  std::string to, subject, body;
  ASSERT_TRUE(platform::ParseMailto("mailto:a+b@x.example?subject=bug%20report&body=line%0Atwo", to, subject, body));
  // The plus in the address stays a plus, and %0A becomes a bare newline in the body; CRLF comes
  // in when the mail is written out.
  EXPECT_EQ(to, "a+b@x.example");
  EXPECT_EQ(subject, "bug report");
  EXPECT_EQ(body, "line\ntwo");
  EXPECT_FALSE(platform::ParseMailto("https://x.example", to, subject, body));
}

TEST(PhoneUrlTest, OnlyPlainWebAndMailAddressesReachTheDesktop) {
  struct Case {
    const char* url;
    bool openable;
  };
  // The scheme's case does not matter, something must follow the slashes, and a leading dash, a
  // space or a line break rules an address out.
  for (const Case& c : {Case{"https://store.example/app?id=cafe", true}, Case{"http://blog.example/", true},
                        Case{"mailto:help@cafe.example?subject=x", true}, Case{"HTTPS://EXAMPLE.COM", true},
                        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                        Case{"-h", false}, Case{"https://x.example/a b", false},
                        Case{"https://x.example/\n--help", false}, Case{"https://", false}, Case{"", false}}) {
    EXPECT_EQ(DesktopPhone::IsOpenableURL(c.url), c.openable) << c.url;
  }
}

TEST_F(PhoneTest, DesktopOpenerGetsTheAddressAsOneArgumentAndOnlyWithAWindow) {
  // A stand-in xdg-open that writes down its first argument, one line per run.
  fs::path bin = root / "bin";
  fs::create_directories(bin);
  fs::path seen = root / "seen.log";
  {
    // The inner block closes the script before it is run: Linux refuses to execute a file that is
    // still open for writing.
    std::ofstream script(bin / "xdg-open");
    script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << seen.string() << "'\n";
  }
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

  DesktopPhone headless(Settings(false));
  headless.OpenURL("https://store.example/none");
  DesktopPhone windowed(Settings(true));
  windowed.OpenURL("file:///etc/passwd");
  // A shell would run the part in brackets and create the file pwned. ${IFS} would turn into a
  // space there, while a literal space would make the address unopenable.
  const std::string tricky = "https://store.example/$(touch${IFS}" + (root / "pwned").string() + ")";
  windowed.OpenURL(tricky);
  windowed.OpenURL("https://store.example/last");
  setenv("PATH", oldPath.c_str(), 1);

  auto lines = [&] {
    std::vector<std::string> out;
    std::stringstream text(ReadAll(seen));
    for (std::string line; std::getline(text, line);) out.push_back(line);
    return out;
  };
  // The opener is a process of its own and may write after OpenURL has returned, so the test waits
  // for two lines, at most about 10 s.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (lines().size() < 2 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  auto opened = lines();
  // The two runs may finish in either order. Sorted, the address with $ comes before the one with
  // l.
  std::sort(opened.begin(), opened.end());
  EXPECT_EQ(opened, (std::vector<std::string>{tricky, "https://store.example/last"}))
      << "only windowed web addresses are opened, each verbatim";
  EXPECT_FALSE(fs::exists(root / "pwned")) << "no shell read the address";
  std::string log = ReadAll(root / "outbox" / "opened-urls.log");
  EXPECT_NE(log.find("https://store.example/none"), std::string::npos) << "every address is logged";
  EXPECT_NE(log.find("file:///etc/passwd"), std::string::npos);
}

TEST_F(PhoneTest, DeviceFacts) {
  auto device = DesktopPhone(Settings()).Device();
  EXPECT_FALSE(device.deviceModel.empty());
  EXPECT_FALSE(device.operatingSystem.empty());
  EXPECT_EQ(device.appVersion, "1.0.7");
}

TEST_F(PhoneTest, RelaunchRunsThisProgramAgainWithItsArguments) {
  fs::path probe = root / "relaunched.txt";
  // Relaunch replaces the process that calls it, so a child does it and the test program lives on.
  // The variable is set in the child alone, so the parent and later tests do not see it.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("CATCAFE_RELAUNCH_PROBE", probe.string().c_str(), 1);
    DesktopPhone(PhoneSettings{}).Relaunch();
    _exit(3);  // not reached when the exec works
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The arguments are compared byte for byte with this process's own, including the zero bytes
  // between them. Had the probe not been written, the left side would be empty.
  EXPECT_EQ(ReadAll(probe), ReadAll("/proc/self/cmdline"));
}

TEST(RecordingPhoneTest, RecordsCallsAndRelaunches) {
  RecordingPhone phone;
  phone.OpenURL("mailto:help@cafe.example?subject=hi&body=there");
  phone.OpenURL("https://store.example");
  phone.Relaunch();
  // The mail address counts twice, as an opened address and as a parsed mail; the web address
  // counts once.
  EXPECT_EQ(phone.openedURLs.size(), 2u);
  ASSERT_EQ(phone.mails.size(), 1u);
  EXPECT_EQ(phone.mails[0].subject, "hi");
  EXPECT_EQ(phone.relaunches, 1);
}

}  // namespace
