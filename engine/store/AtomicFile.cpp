#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {
// Set-aside copies are there for someone to look at what went wrong; a file that keeps
// breaking must not fill the player's folder with them.
constexpr long kKeptSetAsideCopies = 5;

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path out = file;
    out += suffix;
    return out;
}

// Reads errno, so it must come right after the failed call.
bool Fail(std::string& error, std::string_view what, const std::filesystem::path& file) {
    error = std::string(what) + " " + file.string() + ": " + std::generic_category().message(errno);
    return false;
}

// Closes on every way out; Close() reports the late write errors some file systems give there.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }
    bool Close() { return ::close(std::exchange(_fd, -1)) == 0; }

private:
    int _fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

const char* StageName(AtomicFile::Stage stage) {
    switch (stage) {
        case AtomicFile::Stage::WriteTemp:
            return "writing the temporary file";
        case AtomicFile::Stage::SyncTemp:
            return "flushing the temporary file";
        case AtomicFile::Stage::KeepBackup:
            return "keeping the backup";
        case AtomicFile::Stage::Replace:
            return "replacing the file";
        case AtomicFile::Stage::SyncFolder:
            return "flushing the folder";
    }
    return "?";
}
}  // namespace

AtomicFile::AtomicFile(DataFolder folder, std::string_view name, bool sync, FirstWrite firstWrite,
                       Backup backup)
    : _folder(std::move(folder)),
      _main(_folder.File(name)),
      _backup(WithSuffix(_main, ".bak")),
      _temp(WithSuffix(_main, ".tmp")),
      _sync(sync),
      _firstWrite(firstWrite),
      _keep(backup) {}

bool AtomicFile::Write(std::string_view bytes, std::string& error, Current current) {
    return Write(bytes, error, current, TakeInjection());
}

bool AtomicFile::Write(std::string_view bytes, std::string& error, Current current,
                       const Injected& injected) {
    if (!_folder.Create(error)) return false;
    // A broken file under the name never becomes the backup: the one there may be all that
    // is left of the player's data.
    const bool keep = current == Current::Good && _keep == Backup::Kept;
    if (WriteNew(_temp, bytes, injected, error) && (!keep || KeepBackup(bytes, injected, error)) &&
        Replace(injected, error))
        return !_sync || SyncFolder(injected, error);
    ::unlink(_temp.c_str());  // a half-written temporary is of no use to anyone
    return false;
}

// `file` is made anew with `bytes`; with `sync` on they are on the disk before it returns.
bool AtomicFile::WriteNew(const std::filesystem::path& file, std::string_view bytes, const Injected& injected,
                          std::string& error) const {
    Descriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out.Get() < 0) return Fail(error, "cannot create", file);
    if (FailsAt(injected, Stage::WriteTemp, error)) {
        (void)WriteAll(out.Get(), bytes.substr(0, bytes.size() / 2));
        return false;
    }
    if (!WriteAll(out.Get(), bytes)) return Fail(error, "cannot write", file);
    if (_sync) {
        if (FailsAt(injected, Stage::SyncTemp, error)) return false;
        // The bytes must be on the disk before a name points at them.
        if (::fsync(out.Get()) != 0) return Fail(error, "cannot flush", file);
    }
    if (!out.Close()) return Fail(error, "cannot write", file);
    return true;
}

bool AtomicFile::KeepBackup(std::string_view bytes, const Injected& injected, std::string& error) {
    if (FailsAt(injected, Stage::KeepBackup, error)) return false;
    if (::unlink(_backup.c_str()) != 0 && errno != ENOENT) return Fail(error, "cannot replace", _backup);
    if (::link(_main.c_str(), _backup.c_str()) == 0) return true;
    if (errno != ENOENT) return Fail(error, "cannot keep", _backup);
    // With no current file there is nothing to keep, and a backup left over without one must
    // not outlive the next write: it is older than a deletion. Where even the first write must
    // not go without a backup, the backup is a copy of the new bytes in a file of its own (a
    // second name would share every later change of the file's bytes). Until the file is in
    // place it is a backup without its file, which is never loaded.
    if (_firstWrite == FirstWrite::WithBackup) return WriteNew(_backup, bytes, std::nullopt, error);
    return true;
}

bool AtomicFile::Replace(const Injected& injected, std::string& error) {
    if (FailsAt(injected, Stage::Replace, error)) return false;
    if (::rename(_temp.c_str(), _main.c_str()) != 0) return Fail(error, "cannot replace", _main);
    return true;
}

bool AtomicFile::SyncFolder(const Injected& injected, std::string& error) {
    if (FailsAt(injected, Stage::SyncFolder, error)) return false;
    Descriptor folder(::open(_folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0 || ::fsync(folder.Get()) != 0)
        return Fail(error, "cannot flush the folder", _folder.Path());
    return true;
}

bool AtomicFile::Remove(std::string& error) {
    return RemoveName(_backup, error) && RemoveName(_main, error);
}

bool AtomicFile::RemoveName(const std::filesystem::path& file, std::string& error) {
    if (::unlink(file.c_str()) != 0) return errno == ENOENT || Fail(error, "cannot remove", file);
    return !_sync || SyncFolder(std::nullopt, error);
}

bool AtomicFile::RestoreBackup(std::string& error) {
    if (::rename(_backup.c_str(), _main.c_str()) != 0) return Fail(error, "cannot restore", _backup);
    return !_sync || SyncFolder(std::nullopt, error);
}

std::optional<std::filesystem::path> AtomicFile::SetAside(const std::filesystem::path& file,
                                                          std::string& error) {
    if (std::exchange(_failSetAside, false)) {
        error = "injected failure while setting aside " + file.string();
        return std::nullopt;
    }
    const std::string prefix = file.filename().string() + ".corrupt-";
    std::vector<long> numbers;  // of the copies already there
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(_folder.Path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        numbers.push_back(std::stol(digits));
    }
    const long next = numbers.empty() ? 1 : *std::max_element(numbers.begin(), numbers.end()) + 1;
    std::filesystem::path copy = WithSuffix(file, ".corrupt-" + std::to_string(next));
    // link() refuses an existing name, so no earlier copy is ever overwritten.
    if (::link(file.c_str(), copy.c_str()) != 0) {
        Fail(error, "cannot set aside", file);
        return std::nullopt;
    }
    for (long n : numbers)
        if (n <= next - kKeptSetAsideCopies)
            ::unlink(WithSuffix(file, ".corrupt-" + std::to_string(n)).c_str());
    return copy;
}

bool AtomicFile::FailsAt(const Injected& injected, Stage stage, std::string& error) const {
    if (!injected || injected->stage != stage) return false;
    if (injected->pause) {
        injected->pause();
        return false;
    }
    error = std::string("injected failure while ") + StageName(stage) + " for " + _main.string();
    return true;
}

}  // namespace engine
