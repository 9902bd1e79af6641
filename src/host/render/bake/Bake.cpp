#include "host/render/bake/Bake.h"

#include <algorithm>
#include <future>
#include <optional>
#include <span>
#include <thread>

#include "host/render/bake/Tracer.h"

namespace host {

namespace {

template <class Work>
void inParallel(std::size_t count, const std::atomic<bool>& cancelled, Work work) {
    std::atomic<std::size_t> next = 0;
    const auto run = [&] {
        for (std::size_t i; !cancelled && (i = next++) < count;) work(i);
    };
    // One core is left to the game.
    std::vector<std::jthread> helpers;
    for (std::size_t i = 2; i < std::min<std::size_t>(std::thread::hardware_concurrency(), count); ++i) {
        helpers.emplace_back(run);
    }
    run();
}

bool crosses(const Bounds& box, Vec3 from, Vec3 to) {
    const Vec3 inverse = 1.f / (to - from + 1e-9f);
    const Vec3 first = (box.min - from) * inverse, second = (box.max - from) * inverse;
    const Vec3 enter = glm::min(first, second), leave = glm::max(first, second);
    return std::max({enter.x, enter.y, enter.z, 0.f}) <= std::min({leave.x, leave.y, leave.z, 1.f});
}

/// Whether a change may have altered the light within `radius` of a point of the body: by lying near,
/// or by lying between there and a lamp.
bool isTouched(const Bake& bake, const Bake::Body& body, Vec3 point, float radius) {
    return body.whole || std::ranges::any_of(bake.changes, [&](const Bounds& change) {
               const float distance = glm::distance(point, nearestIn(change, point));
               if (distance - radius < std::min(diagonal(change) * 1.5f, 1.1f)) return true;
               return std::ranges::any_of(body.lamps, [&](int index) {
                   const Lamp& lamp = bake.lamps[index];
                   const float blur =
                       lamp.radius * std::min(1.f, distance / glm::distance(point, lamp.position));
                   return lamp.shadows && crosses(grown(change, radius + blur), point, lamp.position);
               });
           });
}

/// The texels of one patch to be traced.
struct Task {
    const Bake::Body* body;
    std::size_t patch;
    std::vector<Site> sites;
    bool traced = false;
};

/// Runs of tasks whose charts hold some 65,536 texels in all: their sites are made a batch at a time, so
/// that those of a whole room are never held at once.
std::vector<std::span<Task>> batchesOf(std::span<Task> tasks) {
    constexpr std::size_t kTexelsPerBatch = 65536;
    std::vector<std::span<Task>> batches;
    for (std::size_t first = 0, end = 0; first < tasks.size(); first = end) {
        for (std::size_t texels = 0; end < tasks.size() && (end == first || texels < kTexelsPerBatch);
             ++end) {
            const Chart& chart = tasks[end].body->charts[tasks[end].patch];
            texels += static_cast<std::size_t>(chart.width) * chart.height;
        }
        batches.push_back(tasks.subspan(first, end - first));
    }
    return batches;
}

/// The batch's sites, cut into turns that a thread takes at a time.
std::vector<std::span<const Site>> turnsOf(std::span<const Task> batch) {
    constexpr std::size_t kSitesPerTurn = 512;
    std::vector<std::span<const Site>> turns;
    for (const Task& task : batch) {
        for (std::size_t at = 0; at < task.sites.size(); at += kSitesPerTurn) {
            turns.emplace_back(&task.sites[at], std::min(kSitesPerTurn, task.sites.size() - at));
        }
    }
    return turns;
}

}  // namespace

std::vector<Lightmap::Developed> Bake::run(Lightmap& lightmap, const std::atomic<bool>& cancelled) const {
    std::future<Tracer> building = std::async(std::launch::async, [&] { return Tracer(*this, lightmap); });

    std::vector<Task> tasks;
    for (const Body& body : bodies) {
        if (!isTouched(*this, body, body.bounds.center(), diagonal(body.bounds) / 2)) continue;
        for (std::size_t patch = 0; patch < body.charts.size(); ++patch) tasks.push_back({&body, patch});
    }
    // A texel's bounce takes the glow of the texels that it sees, so every batch has its lamps traced before
    // any looks around, and the sites of each are made twice.
    std::optional<Tracer> tracer;
    for (auto trace : {&Tracer::traceLamps, &Tracer::traceSurroundings}) {
        for (std::span<Task> batch : batchesOf(tasks)) {
            inParallel(batch.size(), cancelled, [&](std::size_t i) {
                Task& task = batch[i];
                task.sites = sitesOf(*task.body, task.patch);
                std::erase_if(task.sites, [&](const Site& site) {
                    return !isTouched(*this, *task.body, site.position, 0);
                });
                task.traced = !task.sites.empty();
            });
            const std::vector<std::span<const Site>> turns = turnsOf(batch);
            if (!tracer) tracer.emplace(building.get());
            inParallel(turns.size(), cancelled, [&](std::size_t i) {
                for (const Site& site : turns[i]) (*tracer.*trace)(site);
            });
            for (Task& task : batch) task.sites = {};
        }
    }
    // The tracer goes before the new layers come, so that its memory is not held at once with theirs.
    tracer.reset();
    std::vector<Chart> charts;
    for (const Task& task : tasks) {
        if (task.traced) charts.push_back(task.body->charts[task.patch]);
    }
    tasks = {};
    std::vector<Lightmap::Developed> developed(charts.size());
    inParallel(charts.size(), cancelled, [&](std::size_t i) { developed[i] = lightmap.develop(charts[i]); });
    return developed;
}

}  // namespace host
