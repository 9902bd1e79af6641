/*
 * Each line has one semaphore of its own, made on first use and shared by all threads; a WorkPlace
 * blocks until it gets one of the four places, and gives it back on destruction.
 */
#include "host/render/WorkPlace.h"

#include <semaphore>

namespace host {
namespace {

std::counting_semaphore<WorkPlace::kPlaces>& places(Line line) {
    static std::counting_semaphore<WorkPlace::kPlaces> painting(WorkPlace::kPlaces);
    static std::counting_semaphore<WorkPlace::kPlaces> reading(WorkPlace::kPlaces);
    return line == Line::kPainting ? painting : reading;
}

}  // namespace

WorkPlace::WorkPlace(Line line) : line_(line) { places(line_).acquire(); }

WorkPlace::~WorkPlace() { places(line_).release(); }

}  // namespace host
