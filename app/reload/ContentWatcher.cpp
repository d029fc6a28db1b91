/*
 * Finds changed content files by comparing snapshots of time and size per path. Look takes a
 * snapshot, and Poll compares it first with the previous look, to see whether the folder is still,
 * and then with the last one told, to see what differs. The constructor fills both, so Poll has a
 * base to compare with from its first call.
 */
#include "app/reload/ContentWatcher.h"

#include <system_error>

#include "engine/content/ContentPaths.h"

namespace fs = std::filesystem;

ContentWatcher::ContentWatcher(fs::path folder) : _folder(std::move(folder)) {
    _told = _last = Look();
}

ContentWatcher::Stamps ContentWatcher::Look() const {
    Stamps stamps;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(_folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string path = it->path().lexically_relative(_folder).generic_string();
        if (!it->is_regular_file(ec) || !engine::KindOfContentFile(path)) continue;
        Stamp stamp;
        stamp.written = it->last_write_time(ec);
        stamp.size = it->file_size(ec);
        // A file that vanished since it was listed leaves ec set and gets no stamp; the increment
        // sets ec anew, so the walk goes on.
        if (!ec) stamps[path] = stamp;
    }
    return stamps;
}

std::vector<std::string> ContentWatcher::Poll(Clock::time_point now) {
    if (now < _nextLook) return {};
    _nextLook = now + kLookEvery;
    Stamps seen = Look();
    const bool still = seen == _last;
    _last = std::move(seen);
    // A change undone before it was told ends here too, as the folder equals _told again.
    if (!still || _last == _told) return {};
    std::vector<std::string> changed;
    _lastWrite = std::filesystem::file_time_type::min();
    for (const auto& [path, stamp] : _last) {
        auto before = _told.find(path);
        if (before == _told.end() || !(before->second == stamp)) {
            changed.push_back(path);
            _lastWrite = std::max(_lastWrite, stamp.written);
        }
    }
    for (const auto& [path, stamp] : _told)
        if (!_last.count(path)) changed.push_back(path);
    _told = _last;
    return changed;
}
