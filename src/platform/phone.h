#pragma once
// The phone's share sheet, mail composer, browser and store page, device facts and relaunch.
// On this machine shares and mails are written to an outbox folder, opened addresses are
// logged (and handed to the desktop when a window is shown), and relaunch re-executes the game.
#include <string>
#include <vector>

namespace platform {

struct DeviceInfo {
  std::string deviceModel;
  std::string operatingSystem;
  std::string appVersion;
};

class PhoneServices {
 public:
  virtual ~PhoneServices() = default;
  // Share sheet with a file attached (a screenshot), a subject, a text and a link.
  virtual bool ShareFile(const std::string& filePath, const std::string& subject, const std::string& text,
                         const std::string& link) = 0;
  // Plain-text send request shown in a chooser titled `chooserTitle`.
  virtual bool ShareText(const std::string& subject, const std::string& text, const std::string& chooserTitle) = 0;
  virtual bool ComposeMail(const std::string& to, const std::string& subject, const std::string& body) = 0;
  // Store page, browser, or a "mailto:" address (which composes the mail).
  virtual void OpenURL(const std::string& url) = 0;
  virtual DeviceInfo Device() const = 0;
  // Starts the game again from the beginning; the real one does not return.
  virtual void Relaunch() = 0;
};

// Percent-decoding of a URL component ("%20" becomes a space; "+" stays, as mailto wants).
std::string UnescapeURL(const std::string& text);
// Splits "mailto:addr?subject=..&body=.." into its decoded parts; false when not a mailto address.
bool ParseMailto(const std::string& url, std::string& to, std::string& subject, std::string& body);

struct PhoneSettings {
  std::string outboxFolder;     // shares and mails land here (default: "<data folder>/outbox")
  bool windowShown = false;     // only then are addresses handed to xdg-open
  std::string appVersion = "1.0.0";
};
std::string DefaultOutboxFolder(const std::string& dataFolder);

class DesktopPhone : public PhoneServices {
 public:
  explicit DesktopPhone(PhoneSettings settings) : settings_(std::move(settings)) {}

  bool ShareFile(const std::string& filePath, const std::string& subject, const std::string& text,
                 const std::string& link) override;
  bool ShareText(const std::string& subject, const std::string& text, const std::string& chooserTitle) override;
  bool ComposeMail(const std::string& to, const std::string& subject, const std::string& body) override;
  void OpenURL(const std::string& url) override;
  DeviceInfo Device() const override;
  // Re-executes /proc/self/exe with this process's original arguments.
  void Relaunch() override;

  // Whether an address may be handed to the desktop: http, https or mailto, no spaces or controls.
  static bool IsOpenableURL(const std::string& url);

 private:
  std::string NextOutboxName(const std::string& kind, const std::string& extension);
  void LaunchDesktopOpener(const std::string& url) const;

  PhoneSettings settings_;
  int sequence_ = 0;
};

// Test double: records every call and writes nothing.
class RecordingPhone : public PhoneServices {
 public:
  struct Share {
    std::string filePath, subject, text, link, chooserTitle;
  };
  struct Mail {
    std::string to, subject, body;
  };

  bool ShareFile(const std::string& filePath, const std::string& subject, const std::string& text,
                 const std::string& link) override;
  bool ShareText(const std::string& subject, const std::string& text, const std::string& chooserTitle) override;
  bool ComposeMail(const std::string& to, const std::string& subject, const std::string& body) override;
  void OpenURL(const std::string& url) override;  // a mailto address is also recorded as a mail
  DeviceInfo Device() const override { return device; }
  void Relaunch() override { ++relaunches; }

  DeviceInfo device{"Test Phone", "Test OS 1.0", "1.0.0"};
  std::vector<Share> shares;
  std::vector<Mail> mails;
  std::vector<std::string> openedURLs;
  int relaunches = 0;
};

}  // namespace platform
