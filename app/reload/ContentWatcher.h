#pragma once
// Notices which content files change on disk while a game runs, by looking at their times and
// sizes now and then: no thread, no system notifications, a look costs a directory walk. A change
// is told once the folder has held still for one look, so a file being written is taken whole.
//
//   ContentWatcher watcher("content");
//   for (;;) { if (auto changed = watcher.Poll(Clock::now()); !changed.empty()) Reload(changed); }

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class ContentWatcher {
public:
    using Clock = std::chrono::steady_clock;
    // Looks this often: twice is what a change waits at most, so a change is seen within half a
    // second.
    static constexpr Clock::duration kLookEvery = std::chrono::milliseconds(200);

    // Takes the folder's files as they are now as the ones that have not changed.
    explicit ContentWatcher(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }
    // The content files (paths inside the folder, "settings/Money.json") that changed, were added
    // or went away since the last answer that named any, once nothing changed between two looks;
    // empty otherwise and between looks.
    std::vector<std::string> Poll(Clock::time_point now);
    // When the newest of the files last told was written, for how long a change took to apply
    // (the earliest time there is when only removals were told).
    std::filesystem::file_time_type LastWrite() const { return _lastWrite; }

private:
    struct Stamp {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    using Stamps = std::map<std::string, Stamp>;

    Stamps Look() const;

    std::filesystem::path _folder;
    Stamps _told;  // as the folder was at the last answer
    Stamps _last;  // as it was at the last look
    Clock::time_point _nextLook{};
    std::filesystem::file_time_type _lastWrite{};
};
