#pragma once

#include "engine/core/ObjectId.h"
#include "engine/core/Routine.h"
#include "engine/core/Seam.h"

#include <cstdint>
#include <vector>

namespace engine {

// Owns the running routines and resumes them at their waits. The frame loop calls ResumeFrame
// after the update and ResumeEndOfFrame last; routines started meanwhile run their first segment
// at once. A wait made during frame F is first considered in frame F + 1 (end-of-frame waits: at
// the end of F when made before it). Routines register their waits with Current(), the most
// recently constructed scheduler still alive.
class RoutineScheduler : public Seam<RoutineScheduler> {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId Start(Routine routine, ObjectId owner);
    void Stop(RoutineId id);
    void StopAllOf(ObjectId owner);
    bool IsRunning(RoutineId id) const;
    std::size_t RunningCount() const { return roots_.size(); }

    // The loop announces each frame before anything of it runs, so that waits made early in the
    // frame (in Start, say) are counted from that frame.
    void BeginFrame(std::uint64_t frame) { frame_ = frame; }
    void ResumeFrame(std::uint64_t frame, float scaledDeltaTime, float unscaledDeltaTime);
    void ResumeEndOfFrame(std::uint64_t frame);

private:
    friend struct RoutinePromise::WaitAwaiter;

    struct Root {
        RoutineId id;
        ObjectId owner;
        Routine::Handle handle;
    };
    struct Waiting {
        RoutineId root;
        Routine::Handle leaf;
        WaitKind kind;
        float remaining;
        std::function<bool()> predicate;
        std::uint64_t frame;
    };

    void Register(Routine::Handle leaf, WaitKind kind, float seconds, std::function<bool()> predicate);
    void Resume(RoutineId id, std::coroutine_handle<> leaf);
    void Drain(std::size_t from);
    void FinishIfDone(RoutineId id);
    void Erase(RoutineId id);
    Root* FindRoot(RoutineId id);

    std::vector<Root> roots_;
    std::vector<Waiting> waiting_;
    std::vector<Waiting> current_;
    RoutineId nextId_ = 1;
    std::uint64_t frame_ = 0;
    RoutineId resuming_ = 0;
    bool stopResuming_ = false;
    Installation installed_{this};
};

} // namespace engine
