#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {

void RoutinePromise::WaitAwaiter::await_suspend(Handle self) {
    RoutineScheduler::Current().Register(self, kind, seconds, std::move(predicate));
}

RoutineScheduler::RoutineScheduler() {
    roots_.reserve(64);
    waiting_.reserve(64);
    current_.reserve(64);
}

RoutineScheduler::~RoutineScheduler() {
    waiting_.clear();
    current_.clear();
    for (Root& root : roots_) root.handle.destroy();
    roots_.clear();
}

RoutineId RoutineScheduler::Start(Routine routine, ObjectId owner) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    const RoutineId id = nextId_++;
    handle.promise().root = id;
    roots_.push_back(Root{id, owner, handle});
    Resume(id, handle);
    return IsRunning(id) ? id : 0;
}

void RoutineScheduler::Register(Routine::Handle leaf, WaitKind kind, float seconds, std::function<bool()> predicate) {
    waiting_.push_back(Waiting{leaf.promise().root, leaf, kind, seconds, std::move(predicate), frame_});
}

RoutineScheduler::Root* RoutineScheduler::FindRoot(RoutineId id) {
    for (Root& root : roots_)
        if (root.id == id) return &root;
    return nullptr;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(roots_.begin(), roots_.end(), [id](const Root& r) { return r.id == id; });
}

void RoutineScheduler::Erase(RoutineId id) {
    std::erase_if(waiting_, [id](const Waiting& w) { return w.root == id; });
    for (Waiting& w : current_)
        if (w.root == id) w.root = 0;
    if (id == resuming_) {
        // A routine cannot be destroyed while it runs; it goes once it suspends.
        stopResuming_ = true;
        return;
    }
    auto it = std::find_if(roots_.begin(), roots_.end(), [id](const Root& r) { return r.id == id; });
    if (it == roots_.end()) return;
    Routine::Handle handle = it->handle;
    roots_.erase(it);
    handle.destroy();
}

void RoutineScheduler::FinishIfDone(RoutineId id) {
    Root* root = FindRoot(id);
    if (!root) return;
    if (std::exchange(stopResuming_, false)) {
        Erase(id);
        return;
    }
    if (!root->handle.done()) return;
    std::exception_ptr failure = root->handle.promise().failure;
    Erase(id);
    if (failure) std::rethrow_exception(failure);
}

void RoutineScheduler::Stop(RoutineId id) { Erase(id); }

void RoutineScheduler::StopAllOf(ObjectId owner) {
    for (std::size_t i = roots_.size(); i-- > 0;)
        if (i < roots_.size() && roots_[i].owner == owner) Erase(roots_[i].id);
}

void RoutineScheduler::Resume(RoutineId id, std::coroutine_handle<> leaf) {
    const RoutineId outer = std::exchange(resuming_, id);
    const bool outerStop = std::exchange(stopResuming_, false);
    leaf.resume();
    resuming_ = outer;
    FinishIfDone(id);
    stopResuming_ = outerStop;
}

void RoutineScheduler::Drain(std::size_t from) {
    for (std::size_t i = from; i < current_.size(); ++i)
        if (current_[i].root != 0) waiting_.push_back(std::move(current_[i]));
    current_.clear();
}

void RoutineScheduler::ResumeFrame(std::uint64_t frame, float scaledDeltaTime, float unscaledDeltaTime) {
    frame_ = frame;
    current_.swap(waiting_);
    for (std::size_t i = 0; i < current_.size(); ++i) {
        Waiting& w = current_[i];
        if (w.root == 0) continue;
        bool due = false;
        if (w.kind != WaitKind::EndOfFrame && w.frame < frame) {
            switch (w.kind) {
            case WaitKind::NextFrame: due = true; break;
            case WaitKind::Seconds: due = (w.remaining -= scaledDeltaTime) <= 0; break;
            case WaitKind::RealSeconds: due = (w.remaining -= unscaledDeltaTime) <= 0; break;
            case WaitKind::Until: due = w.predicate(); break;
            case WaitKind::EndOfFrame: break;
            }
        }
        if (due) {
            const Waiting entry = std::move(w);
            w.root = 0;
            try {
                Resume(entry.root, entry.leaf);
            } catch (...) {
                Drain(i + 1);
                throw;
            }
        } else {
            waiting_.push_back(std::move(w));
        }
    }
    current_.clear();
}

void RoutineScheduler::ResumeEndOfFrame(std::uint64_t frame) {
    frame_ = frame;
    current_.swap(waiting_);
    for (std::size_t i = 0; i < current_.size(); ++i) {
        Waiting& w = current_[i];
        if (w.root == 0) continue;
        if (w.kind == WaitKind::EndOfFrame) {
            const Waiting entry = std::move(w);
            w.root = 0;
            try {
                Resume(entry.root, entry.leaf);
            } catch (...) {
                Drain(i + 1);
                throw;
            }
        } else {
            waiting_.push_back(std::move(w));
        }
    }
    current_.clear();
}

} // namespace engine
