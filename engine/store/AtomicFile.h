#pragma once
// Writes a whole file so that a crash at any instant leaves under its name either the bytes
// it held before or the new ones, never a mix and never nothing. The new bytes go to a
// temporary file in the same folder and are flushed to the disk; the current file gets a
// second name as the backup (its bytes are never written in place again, so the backup
// stays whole); one rename puts the new file in place; the folder is flushed so the rename
// itself survives a power cut.
//
// Names in the folder: <name> (the file), <name>.bak (the previous good copy),
// <name>.tmp (a write in progress), <name>.corrupt-<n> (copies that failed their checks).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/store/DataFolder.h"

namespace engine {

class AtomicFile {
public:
    // The steps of a write, in order.
    enum class Stage { WriteTemp, SyncTemp, KeepBackup, Replace, SyncFolder };

    // Whether a write keeps the file it replaces as <name>.bak. Files of the game's own data
    // keep one; files under version control (the content a designer saves) have that already.
    enum class Backup { Kept, None };

    // With `sync` off nothing is flushed: writes are faster and still never mixed after the
    // process is killed, but a power cut may lose the last ones.
    enum class FirstWrite {
        // The first write (or the first after a removal) has no backup: there is no file to keep.
        Unguarded,
        // It writes its bytes twice, the second copy as the backup, a file of its own.
        WithBackup,
    };
    AtomicFile(DataFolder folder, std::string_view name, bool sync,
               FirstWrite firstWrite = FirstWrite::Unguarded, Backup backup = Backup::Kept);

    const std::filesystem::path& MainPath() const { return _main; }
    const std::filesystem::path& BackupPath() const { return _backup; }

    // What is known of the file under the name when it is replaced. A Bad one (broken, and it
    // could not be set aside) never becomes the backup: the backup there stays.
    enum class Current { Good, Bad };

    // For tests: what the next write meets at one of its stages. Without `pause`, a failure as a
    // full disk gives it (at WriteTemp after half the bytes; the flush stages only fail when `sync`
    // is on); with it, a call of `pause` on the writing thread before the stage begins, which a
    // test uses to hold a write there.
    struct Injection {
        Stage stage;
        std::function<void()> pause;
    };

    // Replaces the file with `bytes`, making the folder first when needed. False and `error`
    // when a step failed; the file then holds what it held before (unless only the final
    // flush of the folder failed, after the new file was in place). This form meets the
    // injection made for the next write, if any.
    [[nodiscard]] bool Write(std::string_view bytes, std::string& error, Current current = Current::Good);
    // The same with the injection taken beforehand (TakeInjection), for writes made on another
    // thread than the one that asked for them.
    [[nodiscard]] bool Write(std::string_view bytes, std::string& error, Current current,
                             const std::optional<Injection>& injection);
    // Removes the backup, then the file: a crash in between leaves the newest state, never
    // brings back the older one. Nothing to remove is no error.
    [[nodiscard]] bool Remove(std::string& error);
    // The backup becomes the file, once the file's own bytes were set aside.
    [[nodiscard]] bool RestoreBackup(std::string& error);
    // Gives `file` (the file or the backup) a new name "<file>.corrupt-<n>", n above that of
    // every copy already there, and returns it; only the newest five copies are kept. `file`
    // itself stays where it is.
    [[nodiscard]] std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file,
                                                                std::string& error);

    // For tests: the next write fails at `stage`, or stops there for `pause` (Injection).
    void FailNextWriteAt(Stage stage) { _injection = Injection{stage, {}}; }
    void PauseNextWriteAt(Stage stage, std::function<void()> pause) {
        _injection = Injection{stage, std::move(pause)};
    }
    std::optional<Injection> TakeInjection() { return std::exchange(_injection, std::nullopt); }
    // For tests: the next SetAside fails as a refused link would.
    void FailNextSetAside() { _failSetAside = true; }

private:
    using Injected = std::optional<Injection>;
    bool WriteNew(const std::filesystem::path& file, std::string_view bytes, const Injected& injected,
                  std::string& error) const;
    bool KeepBackup(std::string_view bytes, const Injected& injected, std::string& error);
    bool Replace(const Injected& injected, std::string& error);
    bool SyncFolder(const Injected& injected, std::string& error);
    bool RemoveName(const std::filesystem::path& file, std::string& error);
    // Whether the injection fails this stage (after pausing there, when it pauses instead).
    bool FailsAt(const Injected& injected, Stage stage, std::string& error) const;

    DataFolder _folder;
    std::filesystem::path _main;
    std::filesystem::path _backup;
    std::filesystem::path _temp;
    bool _sync;
    FirstWrite _firstWrite;
    Backup _keep;
    Injected _injection;
    bool _failSetAside = false;
};

}  // namespace engine
