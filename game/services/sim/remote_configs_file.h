// RemoteConfigsFile: the remote configs on the desktop, served from
// remote-configs.txt in the player's data folder in the service's content
// form, "{AdsInterval=45; AB_BG=Textures;}". As a service fetches its configs
// a while after start, the file is first read once `delay` seconds have
// passed; from then on it is looked at every POLL_INTERVAL seconds and read
// again when its time or size changed. With no file the configs are never
// ready. It runs in the frame, on the main thread: Poll() is given the time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace game::sim {

class RemoteConfigsFile {
 public:
  static constexpr const char* FILE_NAME = "remote-configs.txt";
  static constexpr double POLL_INTERVAL = 1.0;

  RemoteConfigsFile(std::optional<std::filesystem::path> folder, double delay);

  // Looks at the file when it is time to; true when new content was read.
  bool Poll(double now);

  bool ready() const { return ready_; }
  const std::string& content() const { return content_; }

 private:
  struct Stamp {
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };

  bool Read(const Stamp& stamp);

  std::optional<std::filesystem::path> file_;
  double delay_;
  std::optional<double> startedAt_;
  double nextLook_ = 0.0;
  std::optional<Stamp> read_;
  bool ready_ = false;
  bool reportedUnreadable_ = false;
  std::string content_;
};

}  // namespace game::sim
