#include "host/render/WorkPlace.h"

#include <semaphore>

namespace host {
namespace {

std::counting_semaphore<WorkPlace::kPlaces>& places() {
    static std::counting_semaphore<WorkPlace::kPlaces> free(WorkPlace::kPlaces);
    return free;
}

}  // namespace

WorkPlace::WorkPlace() { places().acquire(); }

WorkPlace::~WorkPlace() { places().release(); }

}  // namespace host
