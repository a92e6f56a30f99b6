/*
 * Carries out the phone's requests on a desktop by writing files, with a second implementation
 * that only records them in memory. In DesktopPhone, shares and mails take a fresh name from
 * NextOutboxName and end in WriteFile, which reports whether the text reached the file. OpenURL
 * logs the address, turns a mailto address into a mail through ParseMailto and ComposeMail, and
 * starts the desktop's opener only if a window is shown and the address passes IsOpenableURL.
 * RecordingPhone uses the same ParseMailto, so both split a mailto address alike.
 */
#include "platform/phone.h"

#include <fcntl.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/base64.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string Trim(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

// A missing or unreadable file gives an empty string rather than an error; Device relies on that
// for its fallback name.
std::string ReadFirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return Trim(line);
}

// A header value on one line: line breaks would start new headers.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) out += (c == '\r' || c == '\n') ? ' ' : c;
  return out;
}

// RFC 2047 encoded word, so any language survives in a header.
std::string EncodedHeaderWord(const std::string& text) {
  // Empty text stays empty instead of becoming an encoded word with nothing in it. "Hi" becomes
  // "=?UTF-8?B?SGk=?=".
  if (text.empty()) return text;
  return "=?UTF-8?B?" + Base64Encode(text) + "?=";
}

std::string WithCrLf(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a line feed without its carriage return gets one, so "a\nb\r\n" becomes "a\r\nb\r\n"
    // and text that already has CRLF is not doubled.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

std::string TimeStamp(const char* format, bool utc) {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  if (utc) {
    gmtime_r(&now, &parts);
  } else {
    localtime_r(&now, &parts);
  }
  // The formatted text and its terminator must fit in 64 bytes; strftime leaves the contents
  // unspecified when they do not.
  char text[64];
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

bool WriteFile(const fs::path& path, const std::string& text) {
  if (path.parent_path().empty()) return false;  // no outbox set: never the working folder
  std::error_code error;
  // A failure here is not checked: the file then cannot be opened, and the stream state returned
  // below reports it.
  fs::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Flushed before the state is read, because a failed write of buffered text would otherwise show
  // only when the stream closes, after the result was given.
  out.flush();
  return static_cast<bool>(out);
}

// The executable named `name` on PATH, found before forking (the child only calls exec).
std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "/usr/local/bin:/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // An empty PATH entry traditionally means the current folder; it is passed over here.
    if (folder.empty()) continue;
    std::string candidate = folder + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace

std::string UnescapeURL(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Both digits must exist and be hexadecimal, which also keeps stoi from throwing. "%41"
    // becomes "A", while "100%" and "%zz" are copied as they are.
    if (c == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
      std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      // Skips the digits, so decoded text is not decoded again: "%2541" gives "%41", not "A".
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

bool ParseMailto(const std::string& url, std::string& to, std::string& subject, std::string& body) {
  const std::string scheme = "mailto:";
  if (url.size() < scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i) {
    // The scheme matches in any letter case. On a mismatch the three outputs keep what the caller
    // had in them.
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  }
  std::string rest = url.substr(scheme.size());
  size_t question = rest.find('?');
  to = UnescapeURL(rest.substr(0, question));
  subject.clear();
  body.clear();
  if (question == std::string::npos) return true;
  std::stringstream fields(rest.substr(question + 1));
  std::string field;
  // Fields are split before they are decoded, so an escaped separator stays in its value:
  // "subject=A%26B&body=x" gives the subject "A&B". Keys other than subject and body are dropped,
  // and a repeated key keeps its last value.
  while (std::getline(fields, field, '&')) {
    size_t equals = field.find('=');
    std::string key = field.substr(0, equals);
    std::string value = equals == std::string::npos ? "" : UnescapeURL(field.substr(equals + 1));
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key == "subject") subject = value;
    if (key == "body") body = value;
  }
  return true;
}

std::string DefaultOutboxFolder(const std::string& dataFolder) { return (fs::path(dataFolder) / "outbox").string(); }

// ---- this machine ----

std::string DesktopPhone::NextOutboxName(const std::string& kind, const std::string& extension) {
  std::string stamp = TimeStamp("%Y%m%d-%H%M%S", true);
  for (;;) {
    char name[128];
    // The counter runs on across kinds and failed tries, so a share and then a mail get 001 and
    // 002. It restarts with each DesktopPhone, so the check below steps past names already in the
    // folder.
    std::snprintf(name, sizeof name, "%s-%s-%03d%s", stamp.c_str(), kind.c_str(), ++sequence_, extension.c_str());
    if (!fs::exists(fs::path(settings_.outboxFolder) / name)) return name;
  }
}

bool DesktopPhone::ShareFile(const std::string& filePath, const std::string& subject, const std::string& text,
                             const std::string& link) {
  // WriteFile's own check covers only the note; without this one the attachment would be copied to
  // a path relative to the working folder.
  if (settings_.outboxFolder.empty()) return false;
  std::string note = NextOutboxName("share", ".txt");
  // Cuts the four characters of ".txt" so that both files share a stem: "S-share-001.txt" goes
  // with "S-share-001-shot.png".
  std::string attachment = note.substr(0, note.size() - 4) + "-" + fs::path(filePath).filename().string();
  std::error_code error;
  fs::create_directories(settings_.outboxFolder, error);
  // Copied before the note is written, so no note names an attachment that failed to copy. A
  // folder that could not be created also surfaces as an error here.
  fs::copy_file(filePath, fs::path(settings_.outboxFolder) / attachment, fs::copy_options::overwrite_existing, error);
  if (error) {
    std::cerr << "[share] cannot attach " << filePath << ": " << error.message() << "\n";
    return false;
  }
  return WriteFile(fs::path(settings_.outboxFolder) / note,
                   "Subject: " + subject + "\nText: " + text + "\nLink: " + link + "\nAttachment: " + attachment + "\n");
}

bool DesktopPhone::ShareText(const std::string& subject, const std::string& text, const std::string& chooserTitle) {
  // With no outbox folder the path is a bare name, which WriteFile refuses, so the call returns
  // false. ComposeMail relies on the same check.
  return WriteFile(fs::path(settings_.outboxFolder) / NextOutboxName("share", ".txt"),
                   "Chooser: " + chooserTitle + "\nType: text/plain\nSubject: " + subject + "\nText: " + text + "\n");
}

bool DesktopPhone::ComposeMail(const std::string& to, const std::string& subject, const std::string& body) {
  std::string mail = "To: " + OneLine(to) + "\r\n";
  // Line breaks can arrive here decoded from a mailto address: "subject=a%0Ab" must give one
  // header line, "a b".
  mail += "Subject: " + EncodedHeaderWord(OneLine(subject)) + "\r\n";
  // The "+0000" is plain text in the format and holds only because UTC is asked for.
  mail += "Date: " + TimeStamp("%a, %d %b %Y %H:%M:%S +0000", true) + "\r\n";
  // The empty line at the end closes the headers; what follows it is the body.
  mail += "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n";
  mail += WithCrLf(body);
  return WriteFile(fs::path(settings_.outboxFolder) / NextOutboxName("mail", ".eml"), mail);
}

bool DesktopPhone::IsOpenableURL(const std::string& url) {
  auto startsWith = [&](const char* prefix) {
    std::string p = prefix;
    if (url.size() <= p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    }
    return true;
  };
  if (!startsWith("http://") && !startsWith("https://") && !startsWith("mailto:")) return false;
  // Read as unsigned, so bytes of 0x80 and above, as in UTF-8 text, are not taken for control
  // characters.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

void DesktopPhone::LaunchDesktopOpener(const std::string& url) const {
  std::string opener = FindOnPath("xdg-open");
  if (opener.empty()) {
    std::cerr << "[url] no xdg-open on this machine\n";
    return;
  }
  // Everything the child needs is ready before the fork: it only execs. No shell is involved.
  std::string argument = url;
  // These pointers lead into the two local strings; the forked processes have their own copies of
  // them until exec.
  char* argv[] = {opener.data(), argument.data(), nullptr};
  int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
  pid_t child = fork();
  if (child < 0) {
    if (devNull >= 0) close(devNull);
    return;
  }
  if (child == 0) {
    // The grandchild runs the opener; the child leaves at once so nothing is left to reap.
    if (fork() == 0) {
      if (devNull >= 0) {
        // The copies on 0, 1 and 2 survive exec, while the O_CLOEXEC original closes itself. If
        // /dev/null did not open, the opener keeps the game's streams.
        dup2(devNull, 0);
        dup2(devNull, 1);
        dup2(devNull, 2);
      }
      // A session of its own detaches the opener from the game's terminal.
      setsid();
      execv(argv[0], argv);
      // Reached only if execv failed. _exit skips the exit handlers and stream buffers inherited
      // from the game.
      _exit(127);
    }
    _exit(0);
  }
  if (devNull >= 0) close(devNull);
  int status = 0;
  // Waits only for the short-lived child, so the game does not stand still while the opener runs.
  waitpid(child, &status, 0);
}

void DesktopPhone::OpenURL(const std::string& url) {
  // Keeps one log entry to one line, whatever the address contains.
  std::string logged = OneLine(url);
  std::cerr << "[url] open " << logged << "\n";
  if (!settings_.outboxFolder.empty()) {
    std::error_code error;
    fs::create_directories(settings_.outboxFolder, error);
    std::ofstream log(fs::path(settings_.outboxFolder) / "opened-urls.log", std::ios::app);
    log << TimeStamp("%Y-%m-%dT%H:%M:%SZ", true) << " " << logged << "\n";
  }
  std::string to, subject, body;
  // A mailto address is written to the outbox even when the desktop opener gets it too.
  if (ParseMailto(url, to, subject, body)) ComposeMail(to, subject, body);
  if (settings_.windowShown && IsOpenableURL(url)) LaunchDesktopOpener(url);
}

DeviceInfo DesktopPhone::Device() const {
  DeviceInfo info;
  info.deviceModel = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
  if (info.deviceModel.empty()) info.deviceModel = "Desktop computer";

  std::string system;
  std::ifstream release("/etc/os-release");
  for (std::string line; std::getline(release, line);) {
    if (line.rfind("PRETTY_NAME=", 0) == 0) {
      system = line.substr(12);
      // The length test keeps a lone quote mark from counting as both the opening and the closing
      // one.
      if (system.size() >= 2 && system.front() == '"' && system.back() == '"') system = system.substr(1, system.size() - 2);
    }
  }
  utsname names{};
  if (uname(&names) == 0) {
    std::string kernel = std::string(names.sysname) + " " + names.release + " " + names.machine;
    // Either source may be missing: with both, the result is the system name, " / ", then the
    // kernel's name, release and machine.
    system = system.empty() ? kernel : system + " / " + kernel;
  }
  info.operatingSystem = system.empty() ? "Linux" : system;
  info.appVersion = settings_.appVersion;
  return info;
}

void DesktopPhone::Relaunch() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::vector<std::string> arguments;
  // Each argument in this file ends with a zero byte, so "game\0-x\0" gives two arguments, and
  // empty ones are kept in place.
  for (std::string argument; std::getline(in, argument, '\0');) arguments.push_back(argument);
  std::vector<char*> argv;
  // Points into `arguments`, which must not change from here until execv.
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  // A successful exec throws away unwritten buffers along with the old program, so output is
  // flushed first.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  execv("/proc/self/exe", argv.data());
  // The game asked to end either way; without a new copy it just ends.
  std::perror("relaunch");
  std::exit(0);
}

// ---- test double ----

bool RecordingPhone::ShareFile(const std::string& filePath, const std::string& subject, const std::string& text,
                               const std::string& link) {
  shares.push_back({filePath, subject, text, link, ""});
  return true;
}

bool RecordingPhone::ShareText(const std::string& subject, const std::string& text, const std::string& chooserTitle) {
  // Fields that a kind of share lacks are left empty: no file or link here, no chooser title in
  // ShareFile.
  shares.push_back({"", subject, text, "", chooserTitle});
  return true;
}

bool RecordingPhone::ComposeMail(const std::string& to, const std::string& subject, const std::string& body) {
  mails.push_back({to, subject, body});
  return true;
}

void RecordingPhone::OpenURL(const std::string& url) {
  openedURLs.push_back(url);
  std::string to, subject, body;
  // A mailto address ends up in both lists, in `openedURLs` as given and in `mails` decoded.
  if (ParseMailto(url, to, subject, body)) ComposeMail(to, subject, body);
}

}  // namespace platform
