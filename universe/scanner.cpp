/*
 * Runs directory scans on detached worker threads that share one mutex-guarded state through a
 * shared pointer. start registers the path in the scans map, starts a thread while fewer than
 * maxWorkers run, and queues the job. Workers pop jobs, scan without the lock, then store the
 * result in the path's entry and wake waiters. wait, take and take_finished read and remove
 * finished entries on the caller's thread, and the destructor marks the state abandoned so that
 * workers free what they finish later.
 */
#include "universe/scanner.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

struct Scanner::State {
    std::mutex mutex;
    std::condition_variable finished;
    ScanFunction scan;
    int maxWorkers;
    int workers = 0;
    bool abandoned = false;
    long started = 0;
    std::deque<ScanJob> queue;
    struct Entry {
        bool done = false;
        ScanResult result;
    };
    // An entry exists from start until its result is taken, which is what refuses a second start
    // for the same path.
    std::map<std::string, Entry> scans;  // under way, queued or finished and not taken
};

namespace {

using State = Scanner::State;

// A worker: scans queued jobs until none is left, then ends. Its thread
// holds a copy of the state's pointer, so a scanner dropped meanwhile stays
// valid for it.
void work(const std::shared_ptr<State> &state)
{
    ScanScratch scratch;
    std::unique_lock<std::mutex> lock(state->mutex);
    while (!state->queue.empty() && !state->abandoned) {
        const ScanJob job = std::move(state->queue.front());
        state->queue.pop_front();
        // The scan runs unlocked so other calls and workers go on; the job was moved out of the
        // queue first.
        lock.unlock();
        ScanResult result = state->scan(job, scratch);
        lock.lock();
        const auto at = state->scans.find(job.path);
        // A missing entry means the destructor cleared the map; the result has no taker and is
        // freed here.
        if (state->abandoned || at == state->scans.end()) {
            drop_scan(result);
        } else {
            at->second.done = true;
            at->second.result = std::move(result);
        }
        // notify_all because waiters for different paths share one condition variable.
        state->finished.notify_all();
    }
    // Done in the same lock hold as the empty-queue check, so a job queued later finds a free
    // worker slot and gets a new thread.
    --state->workers;
    lock.unlock();
    free_scan_scratch(scratch);
}

}  // namespace

Scanner::Scanner(int maxWorkers, ScanFunction scan) : state_(std::make_shared<State>())
{
    state_->scan = scan;
    state_->maxWorkers = maxWorkers < 1 ? 1 : maxWorkers;
}

Scanner::~Scanner()
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->abandoned = true;
    state_->queue.clear();
    for (auto &[path, entry] : state_->scans)
        if (entry.done)
            drop_scan(entry.result);
    state_->scans.clear();
}

bool Scanner::start(ScanJob job)
{
    std::unique_lock<std::mutex> lock(state_->mutex);
    if (state_->scans.count(job.path) != 0)
        return false;
    state_->scans[job.path] = {};
    ++state_->started;
    if (state_->workers < state_->maxWorkers) {
        try {
            // The new thread blocks on the mutex until start returns, and by then the job is
            // queued.
            std::thread(work, state_).detach();
            ++state_->workers;
        } catch (const std::system_error &) {
            // No thread to be had: with none at work, scan here and now.
            if (state_->workers == 0) {
                ScanScratch scratch;
                lock.unlock();
                ScanResult result = state_->scan(job, scratch);
                free_scan_scratch(scratch);
                lock.lock();
                state_->scans[job.path] = {true, std::move(result)};
                return true;
            }
        }
    }
    state_->queue.push_back(std::move(job));
    return true;
}

bool Scanner::pending(const std::string &path) const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->scans.count(path) != 0;
}

bool Scanner::wait(const std::string &path, int ms)
{
    std::unique_lock<std::mutex> lock(state_->mutex);
    const auto done = [&] {
        const auto at = state_->scans.find(path);
        // A path not in the map counts as finished so the wait ends, but the call then returns
        // false.
        return at == state_->scans.end() || at->second.done;
    };
    if (ms < 0)
        state_->finished.wait(lock, done);
    else
        state_->finished.wait_for(lock, std::chrono::milliseconds(ms), done);
    const auto at = state_->scans.find(path);
    return at != state_->scans.end() && at->second.done;
}

bool Scanner::take(const std::string &path, ScanResult &result)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    const auto at = state_->scans.find(path);
    if (at == state_->scans.end() || !at->second.done)
        return false;
    result = std::move(at->second.result);
    // Erasing lets the path be started again.
    state_->scans.erase(at);
    return true;
}

std::vector<FinishedScan> Scanner::take_finished()
{
    std::vector<FinishedScan> taken;
    std::lock_guard<std::mutex> lock(state_->mutex);
    for (auto at = state_->scans.begin(); at != state_->scans.end();) {
        if (at->second.done) {
            taken.push_back({at->first, std::move(at->second.result)});
            at = state_->scans.erase(at);
        } else {
            ++at;
        }
    }
    return taken;
}

std::string Scanner::some_pending() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    // The map is ordered, so this is the lexicographically first path.
    return state_->scans.empty() ? std::string{} : state_->scans.begin()->first;
}

long Scanner::started() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->started;
}
