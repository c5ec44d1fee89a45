#include "game/services/remote_configs_manager.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <system_error>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "game/services/remote_configs_content.h"

namespace game {
namespace {

// The whole of `text` as a number of type T, read by std::from_chars, which
// knows no locale.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

#if !defined(__cpp_lib_to_chars)
// The browser's libc++ reads no floats with std::from_chars. There strtof
// reads them: the game never leaves the "C" locale, so the decimal point is
// a point there too. As from_chars does, it takes no leading space or plus,
// and a number out of a float's range is no number.
template <>
std::optional<float> ParseNumber<float>(const std::string& text) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) || text.front() == '+') return std::nullopt;
  char* stop = nullptr;
  errno = 0;
  const float value = std::strtof(text.c_str(), &stop);
  if (errno == ERANGE || stop != text.c_str() + text.size()) return std::nullopt;
  return value;
}
#endif

}  // namespace

bool RemoteConfigsManager::HasValue(const std::string& key) const { return cachedValues.count(key) != 0; }

std::string RemoteConfigsManager::GetValueAsString(const std::string& key) const {
  const auto found = cachedValues.find(key);
  return found != cachedValues.end() ? found->second : std::string();
}

std::optional<int> RemoteConfigsManager::GetValueAsInt(const std::string& key) const {
  return HasValue(key) ? ParseNumber<int>(GetValueAsString(key)) : std::nullopt;
}

std::optional<float> RemoteConfigsManager::GetValueAsFloat(const std::string& key) const {
  return HasValue(key) ? ParseNumber<float>(GetValueAsString(key)) : std::nullopt;
}

void RemoteConfigsManager::SetInitialized() {
  initialized_ = true;
  OnInitialized.Raise();
}

void RemoteConfigsManager::Start() {
  if (sdk == nullptr) {
    engine::log::Warning("RemoteConfigsManager '{0}': no analytics service; the remote configs never arrive",
                         gameObject().name());
    return;
  }
  sdk->Initialize();
  const engine::Ref<RemoteConfigsManager> self(this);
  sdk->OnRemoteConfigsUpdated.Subscribe([self] {
    if (self) self->UpdateInterval();
  });
  StartCoroutine(WaitForRemoteConfigs_CR());
}

engine::Routine RemoteConfigsManager::WaitForRemoteConfigs_CR() {
  AnalyticsSdk* service = sdk;
  co_await engine::WaitUntil([service] { return service->IsRemoteConfigsReady(); });
  service->RaiseRemoteConfigsUpdated();
}

void RemoteConfigsManager::UpdateInterval() {
  if (sdk == nullptr) return;
  RemoteConfigsContent content = RemoteConfigsContent::Parse(sdk->GetRemoteConfigsContentAsString());
  engine::log::Info("stringValue = {0}", content.stringValue);
  for (const std::string& piece : content.ignoredPieces)
    engine::log::Warning("Remote configs: the piece \"{0}\" is not key=value; ignored", piece);
  cachedValues = std::move(content.values);
  for (const auto& [key, value] : cachedValues) engine::log::Info("Key: {0}, Value: {1}", key, value);
  SetInitialized();
}

}  // namespace game
