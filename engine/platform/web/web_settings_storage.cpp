/*
 * Bridges the C++ side and the page's IndexedDB, whose calls finish later through callbacks.
 * Restore leaves its ready action in the one shared Storage and starts the script, which calls
 * kagee_settings_restored when it is done, whether or not a save was found. The script leaves the
 * open database in Module.kageeSaves; Keep copies through it, and nothing is copied when the
 * database never opened.
 */
#include "engine/platform/web/web_settings_storage.h"

#include <emscripten.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/settings/stored_settings.h"

namespace engine {
namespace {

struct Storage {
  std::filesystem::path folder;
  std::function<void()> ready;
  // The commit count at the last copy asked for, whether or not that copy succeeded.
  std::uint64_t commitsKept = 0;
};

Storage& TheStorage() {
  static Storage storage;
  return storage;
}

// Called by the page's script. The action is taken out before it runs, so one Restore runs it at
// most once.
extern "C" EMSCRIPTEN_KEEPALIVE void kagee_settings_restored() {
  std::function<void()> ready = std::exchange(TheStorage().ready, nullptr);
  if (ready) ready();
}

// The page's side. Errors go to the console as errors; the game goes on
// without what could not be read or kept.
EM_JS(void, RestoreSaveFiles, (const char* folderName), {
  const folder = UTF8ToString(folderName);
  const done = () => Module._kagee_settings_restored();
  const now = new Date().toISOString().replace(/[-:]/g, "").replace("T", "-").slice(0, 15);
  if (typeof indexedDB === "undefined") {
    console.warn("Stored settings: this browser keeps no storage for the page; progress lasts until the page closes");
    // In a later task even here, so ready never runs inside Restore.
    setTimeout(done, 0);
    return;
  }
  const request = indexedDB.open("kagee", 1);
  request.onupgradeneeded = () => request.result.createObjectStore("saves");
  request.onerror = () => {
    console.warn("Stored settings: the page's storage cannot be opened (" + request.error + "); progress lasts until " +
                 "the page closes");
    done();
  };
  request.onsuccess = () => {
    const db = request.result;
    Module.kageeSaves = db;
    const transaction = db.transaction("saves", "readwrite");
    const saves = transaction.objectStore("saves");
    const read = saves.get(folder);
    read.onsuccess = () => {
      const save = read.result;
      if (save === undefined) return;
      const files = save && save.version === 1 && save.files && typeof save.files === "object" ? save.files : null;
      const names = files ? Object.keys(files) : [];
      const readable = files && names.every(name => files[name] instanceof Uint8Array && name.startsWith("settings.db") &&
                                                    !name.includes("/"));
      if (!readable) {
        const aside = folder + ".corrupt-" + now;
        console.error("Stored settings: the save the page kept for " + folder + " is not one this game wrote; it is " +
                      "moved aside as " + aside + " and the game starts without it");
        // Both changes belong to the one transaction, so the record is never lost between them;
        // done still runs when it completes.
        saves.put(save, aside);
        saves.delete(folder);
        return;
      }
      FS.mkdirTree(folder);
      for (const name of names) FS.writeFile(folder + "/" + name, files[name]);
    };
    transaction.oncomplete = done;
    transaction.onabort = () => {
      console.error("Stored settings: the save the page kept for " + folder + " cannot be read (" + transaction.error +
                    "); the game starts without it");
      done();
    };
  };
});

// Copies the folder's settings files in one transaction. Copies asked for
// while one runs are folded into one more once it ends.
EM_JS(void, KeepSaveFiles, (const char* folderName), {
  const db = Module.kageeSaves;
  if (!db) return;
  const folder = UTF8ToString(folderName);
  if (Module.kageeKeeping) {
    // One flag is enough for many requests: the next copy reads the files as they are then.
    Module.kageeKeepAgain = true;
    return;
  }
  const files = {};
  for (const name of FS.readdir(folder)) {
    // The prefix also takes in files beside the database, such as settings.db-wal.
    if (!name.startsWith("settings.db") || name.endsWith("-shm")) continue;
    files[name] = FS.readFile(folder + "/" + name);
  }
  Module.kageeKeeping = true;
  const transaction = db.transaction("saves", "readwrite");
  transaction.objectStore("saves").put({version: 1, files: files}, folder);
  const finish = () => {
    Module.kageeKeeping = false;
    if (Module.kageeKeepAgain) {
      // Cleared before the call, which starts a new copy during which the flag may be set again.
      Module.kageeKeepAgain = false;
      Module._kagee_keep_settings_again();
    }
  };
  transaction.oncomplete = finish;
  transaction.onabort = () => {
    console.error("Stored settings: the page's storage refused the save (" + transaction.error + "); progress " +
                  "is kept in memory and saved again with the next change");
    finish();
  };
});

}  // namespace

// Has to pass true: the request that was folded already moved commitsKept on, so an ordinary Keep
// could see nothing new and skip the copy.
extern "C" EMSCRIPTEN_KEEPALIVE void kagee_keep_settings_again() { WebSettingsStorage::Keep(true); }

void WebSettingsStorage::Restore(const std::filesystem::path& folder, std::function<void()> ready) {
  Storage& storage = TheStorage();
  storage.folder = folder;
  storage.ready = std::move(ready);
  RestoreSaveFiles(folder.string().c_str());
}

void WebSettingsStorage::Keep(bool always) {
  Storage& storage = TheStorage();
  if (storage.folder.empty()) return;
  const std::uint64_t commits = StoredSettings::commits();
  // With 5 commits kept and 5 now, nothing is copied; a sixth starts a copy.
  if (!always && commits == storage.commitsKept) return;
  // Noted before the copy is known to have worked: a refused one is tried again only once the
  // count moves or always is set.
  storage.commitsKept = commits;
  KeepSaveFiles(storage.folder.string().c_str());
}

}  // namespace engine
