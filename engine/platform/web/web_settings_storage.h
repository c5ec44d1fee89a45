// WebSettingsStorage: the stored settings' file kept across reloads and
// closed tabs. A page's files live in its memory only, so the settings
// database (and any refused copy moved aside beside it) is also kept in the
// page's IndexedDB, as one record for the folder:
//
//   database "kagee", object store "saves", key: the folder's path,
//   value: { version: 1, files: { "settings.db": Uint8Array, … } }
//
// Restore writes the kept files back into the folder before the store opens
// them. Keep copies them out after each commit in one IndexedDB transaction,
// which is whole or absent: a tab killed while it runs keeps the last whole
// copy, and a copy is only ever taken between two commits, never within one.
// A record that is not a save (another version, a broken value) is moved
// aside under "<folder>.corrupt-<time>" with an error in the console, and the
// game starts from what it has; a settings file that is broken inside is then
// the stored settings' own business, as on the desktop.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace engine {

class WebSettingsStorage {
 public:
  // Writes the files kept for `folder` into it, then calls `ready` (from a
  // later browser task). Called once, before the stored settings open.
  static void Restore(const std::filesystem::path& folder, std::function<void()> ready);
  // Copies the settings files of the folder Restore was given to the page's
  // storage if a commit succeeded since the last copy (or `always`).
  static void Keep(bool always = false);
};

}  // namespace engine
