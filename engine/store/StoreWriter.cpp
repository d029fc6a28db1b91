/*
 * Hands file writes and removals to one background thread through a line of job indexes. Write and
 * Remove fill the file's job under the lock; Run moves it into _running, releases the lock and
 * lets Perform touch the disk. A file must Join before its first job and Leave before it is
 * destroyed, since jobs hold plain pointers. Waiters sleep on _done, which is signalled when a job
 * is taken and again when it is finished.
 */
#include "engine/store/StoreWriter.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/store/StoreFile.h"

namespace engine {
namespace {
// A world has two stores; room for a few more keeps the line from growing inside a commit.
constexpr std::size_t kFiles = 8;
}  // namespace

StoreWriter& StoreWriter::For(std::unique_ptr<StoreWriter>& own) {
    World* world = World::TryCurrent();
    if (!world) return *(own = std::make_unique<StoreWriter>());
    if (StoreWriter* writer = world->TryService<StoreWriter>()) return *writer;
    return world->AddSystem<StoreWriter>();
}

StoreWriter::StoreWriter() {
    _jobs.reserve(kFiles);
    _line.reserve(kFiles);
    _running.document.reserve(StoreFile::kDocumentRoom);
    _thread = std::thread([this] { Run(); });
}

StoreWriter::~StoreWriter() {
    {
        const std::lock_guard lock(_lock);
        // Set under the lock, so the thread cannot miss it between testing its condition and going
        // to sleep.
        _stopping = true;
    }
    _work.notify_one();
    _thread.join();
}

void StoreWriter::Join(StoreFile& file) {
    const std::lock_guard lock(_lock);
    auto free = std::find_if(_jobs.begin(), _jobs.end(), [](const Job& job) { return job.file == nullptr; });
    if (free == _jobs.end()) {
        _jobs.emplace_back();
        free = _jobs.end() - 1;
        // A file has at most one place in line, so room for one index per job keeps Enqueue from
        // allocating.
        _line.reserve(_jobs.size());
    }
    free->file = &file;
    free->document.reserve(StoreFile::kDocumentRoom);
}

void StoreWriter::Leave(StoreFile& file) {
    std::unique_lock lock(_lock);
    Job& job = _jobs[JobOf(file)];
    // Both conditions are needed: a job already taken is no longer queued but may still be using
    // the file.
    _done.wait(lock, [&] { return !job.queued && _running.file != &file; });
    job.file = nullptr;
}

void StoreWriter::Write(StoreFile& file, std::string& document, bool removeOnFailure,
                        std::optional<AtomicFile::Injection> injected) {
    std::unique_lock lock(_lock);
    const std::size_t index = JobOf(file);
    Reach(lock, index);
    Job& job = _jobs[index];
    job.document.swap(document);
    // A waiting write's request for removal on failure passes to the write that replaces it,
    // because the old contents are still to be got rid of.
    job.removeOnFailure = (job.queued && job.removeOnFailure) || removeOnFailure;
    if (injected || !job.queued) job.injected = std::move(injected);
    job.write = true;
    Enqueue(index);
}

void StoreWriter::Remove(StoreFile& file) {
    std::unique_lock lock(_lock);
    const std::size_t index = JobOf(file);
    Reach(lock, index);
    Job& job = _jobs[index];
    // A write still waiting is of no use: what it would put there is removed next.
    job.write = job.removeOnFailure = false;
    job.injected.reset();
    job.remove = true;
    Enqueue(index);
}

void StoreWriter::Wait() {
    std::unique_lock lock(_lock);
    _done.wait(lock, [&] { return _line.empty() && !_busy; });
}

std::size_t StoreWriter::JobOf(const StoreFile& file) const {
    for (std::size_t i = 0; i < _jobs.size(); ++i)
        if (_jobs[i].file == &file) return i;
    PY_ASSERT(false, "a store file is written through the writer only after it joined");
    return 0;
}

void StoreWriter::Reach(std::unique_lock<std::mutex>& lock, std::size_t index) {
    // With _line at {0, 1}, a new write for 0 waits until the writer takes the old one, then goes
    // in behind 1. Changing it in place would put newer contents of 0 on disk ahead of 1.
    _done.wait(lock, [&] { return !_jobs[index].queued || _line.back() == index; });
}

void StoreWriter::Enqueue(std::size_t index) {
    Job& job = _jobs[index];
    if (job.queued) return;
    job.queued = true;
    _line.push_back(index);
    _work.notify_one();
}

void StoreWriter::Run() {
    std::unique_lock lock(_lock);
    for (;;) {
        _work.wait(lock, [&] { return !_line.empty() || _stopping; });
        // Stopping alone does not end the loop; the line is emptied first.
        if (_line.empty()) return;
        Job& job = _jobs[_line.front()];
        _line.erase(_line.begin());
        // The job's buffer and the one written last change places, so both keep their room.
        _running.file = job.file;
        _running.remove = std::exchange(job.remove, false);
        _running.write = std::exchange(job.write, false);
        _running.removeOnFailure = std::exchange(job.removeOnFailure, false);
        _running.injected = std::exchange(job.injected, std::nullopt);
        _running.document.swap(job.document);
        job.queued = false;
        _busy = true;
        _done.notify_all();
        lock.unlock();
        // Runs without the lock, so stores can hand in jobs during slow disk work. Only this
        // thread changes _running once it has started.
        Perform(_running);
        lock.lock();
        _busy = false;
        _running.file = nullptr;
        _done.notify_all();
    }
}

// The removal comes first, so a write handed in after a Remove is not deleted by it.
void StoreWriter::Perform(Job& job) {
    if (job.remove) job.file->Delete();
    if (job.write) job.file->Write(job.document, job.injected, job.removeOnFailure);
}

}  // namespace engine
