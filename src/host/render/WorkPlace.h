#pragma once

#include <chrono>
#include <future>
#include <utility>

namespace host {

/// Kinds of work on other threads that take turns among themselves. Each has places of its own, so that
/// the pictures that a room's first frame needs never wait behind patterns, which have a stand-in.
enum class Line { kPainting, kReading };

/// Holds one of the few places of a line for as long as it lives. Were all of a new room's started at
/// once, their memory would stack up, and they would crowd out the threads that draw.
class WorkPlace {
public:
    static constexpr int kPlaces = 4;

    explicit WorkPlace(Line line);
    ~WorkPlace();
    WorkPlace(const WorkPlace&) = delete;
    WorkPlace& operator=(const WorkPlace&) = delete;

private:
    Line line_;
};

/// Whether work started on another thread has finished, without waiting for it.
template <class Result>
bool isDone(const std::future<Result>& work) {
    return work.valid() && work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Waits for a place in the line, and does the work in it.
template <class Work>
auto inTurn(Line line, Work&& work) {
    const WorkPlace place(line);
    return std::forward<Work>(work)();
}

}  // namespace host
