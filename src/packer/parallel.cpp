/*
 * Spreads the tasks over the calling thread and its helpers, which draw indexes from one shared
 * counter and leave failures in the slot of that index.
 */
#include "packer/parallel.h"

#include <atomic>
#include <thread>

namespace packer {

std::vector<std::string> runInParallel(const std::vector<std::function<void()>>& tasks, unsigned jobs)
{
    std::vector<std::string> errors(tasks.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < tasks.size(); i = next++) {
            try {
                tasks[i]();
            } catch (const std::exception& error) {
                errors[i] = error.what();
            }
        }
    };
    {
        // The inner block joins the helpers before the errors are read.
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < std::min<std::size_t>(jobs, tasks.size()); ++i)
            helpers.emplace_back(work);
        work();
    }
    std::erase(errors, "");
    return errors;
}

} // namespace packer
