#include "universe/search_worker.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

struct SearchWorker::State {
    std::mutex mutex;
    std::condition_variable asked;
    // The latest query, counted by `job`.
    std::string start, query;
    int maxStars = 0;
    uid_t user = 0;
    unsigned long job = 0;
    bool wanted = false;  // a walk of `job` is wanted (start) or not (stop)
    bool quit = false;
    bool running = false;  // the thread has been started
    // What the walk of `publishedJob` found, counted by `version`.
    SearchProgress published;
    unsigned long publishedJob = 0;
    unsigned long version = 0;
    unsigned long versionTaken = 0;
};

namespace {

using State = SearchWorker::State;

// True while the thread should go on with the job: not stopped, no newer
// query, no quit.
bool still_wanted(State &s, unsigned long job)
{
    return !s.quit && s.wanted && s.job == job;
}

void publish(State &s, unsigned long job, const SearchWalk &walk)
{
    s.published.best = walk.best;
    s.published.found = walk.found;
    s.published.done = search_done(walk);
    s.publishedJob = job;
    ++s.version;
}

// The thread: waits for a query, walks it piece by piece, publishes after
// every piece that found something and at the end. The thread keeps its own
// copy of the state pointer (std::thread copies its arguments), so the state
// outlives a worker dropped while the thread is stuck.
void run(const std::shared_ptr<State> &state, SearchWorker::StepFunction step)
{
    State &s = *state;
    std::unique_lock lock(s.mutex);
    unsigned long done = 0;  // the last job walked
    for (;;) {
        s.asked.wait(lock, [&] { return s.quit || (s.wanted && s.job != done); });
        if (s.quit)
            return;
        const unsigned long job = s.job;
        SearchWalk walk;
        const std::string start = s.start, query = s.query;
        const int maxStars = s.maxStars;
        const uid_t user = s.user;
        lock.unlock();
        search_start(walk, start, query, maxStars, user);
        bool wanted = true;
        while (wanted && !search_done(walk)) {
            const long found = walk.found;
            step(walk, kSearchPiece);
            lock.lock();
            wanted = still_wanted(s, job);
            if (wanted && (walk.found != found || search_done(walk)))
                publish(s, job, walk);
            lock.unlock();
        }
        search_stop(walk);
        lock.lock();
        if (still_wanted(s, job) && s.publishedJob != job)
            publish(s, job, walk);  // a walk that found nothing
        done = job;
    }
}

}  // namespace

SearchWorker::SearchWorker(StepFunction step) : state_(std::make_shared<State>()), step_(step) {}

SearchWorker::~SearchWorker()
{
    std::lock_guard lock(state_->mutex);
    state_->quit = true;
    state_->asked.notify_one();
}

void SearchWorker::start(const std::string &start, const std::string &query, int maxStars, uid_t user)
{
    State &s = *state_;
    std::lock_guard lock(s.mutex);
    s.start = start;
    s.query = query;
    s.maxStars = maxStars;
    s.user = user;
    s.wanted = true;
    ++s.job;
    if (!s.running) {
        try {
            std::thread(run, state_, step_).detach();
            s.running = true;
        } catch (const std::system_error &) {
            // No thread to be had: the walk is made here and now.
            SearchWalk walk;
            search_start(walk, start, query, maxStars, user);
            while (!search_done(walk))
                step_(walk, kSearchPiece);
            search_stop(walk);
            publish(s, s.job, walk);
            return;
        }
    }
    s.asked.notify_one();
}

void SearchWorker::stop()
{
    std::lock_guard lock(state_->mutex);
    state_->wanted = false;  // the thread drops its walk
    ++state_->job;
}

bool SearchWorker::progress(SearchProgress &out)
{
    State &s = *state_;
    std::lock_guard lock(s.mutex);
    if (!s.wanted || s.publishedJob != s.job || s.version == s.versionTaken)
        return false;
    s.versionTaken = s.version;
    out = s.published;
    return true;
}
