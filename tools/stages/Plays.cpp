/*
 * Runs a list of plays on several threads and returns their outcomes in the order of the jobs.
 * playAll hands the indexes to forEachParallel, and each finished play advances a ProgressBar that
 * the threads share. seedFor and threadCount give callers the seeds and the number of threads to
 * pass in.
 */
#include "stages/Plays.h"

#include <fmt/format.h>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace orb::stages {
namespace {

constexpr int kBarWidth = 40;
constexpr auto kRedrawEvery = std::chrono::milliseconds(250);

class ProgressBar {
public:
    ProgressBar(std::string_view label, std::size_t total)
        : m_label(label), m_total(total), m_start(std::chrono::steady_clock::now()) {}

    void advance() {
        // The count is atomic and rises before the lock. The mutex guards the time of the last
        // drawing and keeps lines from mixing.
        const std::size_t done = ++m_done;
        const auto now = std::chrono::steady_clock::now();
        std::scoped_lock lock(m_mutex);
        if (done < m_total && now - m_drawn < kRedrawEvery) return;
        m_drawn = now;
        // With 50 of 200 done, 40 * 50 / 200 fills 10 places and leaves 30 dots.
        const int filled = static_cast<int>(kBarWidth * done / std::max<std::size_t>(m_total, 1));
        const double seconds = std::chrono::duration<double>(now - m_start).count();
        fmt::print(stderr, "\r{:<10} [{:#<{}}{:.<{}}] {}/{} {:.0f} s", m_label, "", filled, "", kBarWidth - filled,
                   done, m_total, seconds);
        if (done == m_total) fmt::print(stderr, "\n");
    }

private:
    std::string m_label;
    std::size_t m_total;
    std::atomic<std::size_t> m_done = 0;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_drawn;
    std::mutex m_mutex;
};

}  // namespace

// The calling thread works too, so one thread fewer is started, and 1 or less runs everything
// here. The work must not throw on a jthread, as that ends the program.
void forEachParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto worker = [&] {
        for (std::size_t index; (index = next++) < count;) work(index);
    };
    // Declared last so that its destructor joins the threads while the counter and the worker
    // still exist.
    std::vector<std::jthread> workers;
    for (int i = 1; i < threads; ++i) workers.emplace_back(worker);
    worker();
}

std::vector<PlayOutcome> playAll(std::span<const PlayJob> jobs, int threads, std::string_view label) {
    std::vector<PlayOutcome> outcomes(jobs.size());
    ProgressBar bar(label, jobs.size());
    forEachParallel(jobs.size(), threads, [&](std::size_t index) {
        const PlayJob& job = jobs[index];
        // Each job writes only its own slot, so the outcomes need no lock.
        outcomes[index] = simulate(*job.stage, {.mode = job.mode, .seed = job.seed, .moveLimit = job.moveLimit});
        bar.advance();
    });
    return outcomes;
}

// The play has the lowest 20 bits to itself and the purpose the 12 above. The final 1 keeps the
// seed from being 0.
std::uint32_t seedFor(int stageNumber, int purpose, int play) {
    // A mix in the manner of splitmix, so that near numbers give far seeds.
    std::uint64_t value = (static_cast<std::uint64_t>(stageNumber) << 32) ^
                          (static_cast<std::uint64_t>(purpose) << 20) ^ static_cast<std::uint64_t>(play);
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((value ^ (value >> 31)) | 1);
}

int threadCount(int asked) {
    // hardware_concurrency may return 0 when the number is unknown, which counts as 1 here.
    const int hardware = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return asked > 0 ? std::min(asked, hardware) : hardware;
}

}  // namespace orb::stages
