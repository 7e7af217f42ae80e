#pragma once

#include <functional>
#include <string>
#include <vector>

namespace packer {

/// Runs the tasks on at most `jobs` threads, and answers the messages of what they threw, in the tasks' order.
std::vector<std::string> runInParallel(const std::vector<std::function<void()>>& tasks, unsigned jobs);

} // namespace packer
