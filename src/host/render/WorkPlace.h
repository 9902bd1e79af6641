#pragma once

#include <chrono>
#include <future>
#include <utility>

namespace host {

/// Holds one of the few places for work on other threads, such as painting patterns, for as long as it
/// lives. Were all of a new room's started at once, their memory would
/// stack up, and they would crowd out the threads that draw.
class WorkPlace {
public:
    static constexpr int kPlaces = 4;

    WorkPlace();
    ~WorkPlace();
    WorkPlace(const WorkPlace&) = delete;
    WorkPlace& operator=(const WorkPlace&) = delete;
};

/// Whether work started on another thread has finished, without waiting for it.
template <class Result>
bool isDone(const std::future<Result>& work) {
    return work.valid() && work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Waits for a place, and does the work in it.
template <class Work>
auto inTurn(Work&& work) {
    const WorkPlace place;
    return std::forward<Work>(work)();
}

}  // namespace host
