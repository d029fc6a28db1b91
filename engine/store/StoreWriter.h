#pragma once
// The disk's half of the stores' commits, on a thread of its own: a commit costs the frame the
// bytes of its document, and the writes, flushes and renames that make it survive a crash (a
// few milliseconds on a phone's storage) happen beside the game. One writer serves every store
// of a world, so the files change on disk in the order the game changed them: the level a player
// has reached is never on disk ahead of the save it follows.
//
// What the writer guarantees is what AtomicFile guarantees for each write: a process killed at
// any instant leaves each file as its last finished write or the one under way left it, whole.
// A commit that follows one not yet begun for the same file takes its place (the file goes from
// the last finished document straight to the newest), so a burst of commits costs one write.
// A file has at most one job waiting: a commit for a file whose job waits behind another
// file's waits until the writer has taken it, which keeps the order between the files.
//
//   StoreWriter& writer = StoreWriter::For(_ownWriter); // the world's, added with its first store
//   writer.Write(file, file.Document(), false);        // the document is taken, a buffer given back
//   writer.Wait();                                     // every job handed in so far is done
//
// The stores wait at the end of a Quitting or Paused dispatch and before they go; the log lines
// of failed writes are the files' reports (StoreFile::TakeReports).

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/store/AtomicFile.h"

namespace engine {

class StoreFile;

class StoreWriter final : public WorldSystem {
public:
    // The writer for a store made now: the running world's, which the first store of a world
    // adds before itself, so it outlives every store that uses it; outside any world, `own`,
    // made for that store alone.
    static StoreWriter& For(std::unique_ptr<StoreWriter>& own);

    StoreWriter();
    // Every job handed in is done before the thread ends.
    ~StoreWriter() override;
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // A file is written through the writer between Join and Leave; Leave waits for its jobs.
    void Join(StoreFile& file);
    void Leave(StoreFile& file);

    // Puts `document` on disk as `file`'s new contents. The bytes are taken: `document` gets an
    // older buffer back, with its room. With `removeOnFailure` a failed write removes the file
    // (the values were deleted before this commit, and the old contents must not stay).
    // `injected` is what a test asked of this write.
    void Write(StoreFile& file, std::string& document, bool removeOnFailure,
               std::optional<AtomicFile::Injection> injected = std::nullopt);
    // Removes `file` and its backup.
    void Remove(StoreFile& file);
    // Until every job handed in so far is done.
    void Wait();

private:
    // A file's waiting job: a removal, then a write, each when asked for.
    struct Job {
        StoreFile* file = nullptr;
        bool queued = false;
        bool remove = false;
        bool write = false;
        bool removeOnFailure = false;
        std::optional<AtomicFile::Injection> injected;
        std::string document;
    };
    // The index of `file`'s job in _jobs.
    std::size_t JobOf(const StoreFile& file) const;
    // Waits until the job may change: not waiting, or last in line.
    void Reach(std::unique_lock<std::mutex>& lock, std::size_t job);
    void Enqueue(std::size_t job);
    void Run();
    static void Perform(Job& job);

    std::mutex _lock;
    std::condition_variable _work;   // a job came, or the writer must stop
    std::condition_variable _done;   // a job was taken or finished
    std::vector<Job> _jobs;          // one per file that joined
    std::vector<std::size_t> _line;  // waiting jobs by index into _jobs, oldest first
    Job _running;                    // the job being done, outside the lock
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace engine
