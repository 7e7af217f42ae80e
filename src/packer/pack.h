#pragma once

#include "packer/source.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace packer {

/// Everything that one run makes of the content. The steps (steps.h) read sources through it and add their outputs to
/// it; nothing is written until all of them have run without an error.
class Pack {
public:
    struct Output {
        Origin origin;
        /// Equal for equal content.
        std::string fingerprint;
        std::function<std::string()> make;
        /// Worth keeping in the cache.
        bool costly = false;
    };

    struct PictureInfo {
        int width = 0;
        int height = 0;
    };

    explicit Pack(std::string contentDirectory) : contentDirectory_(std::move(contentDirectory)) {}

    const std::string& contentDirectory() const { return contentDirectory_; }

    /// The files below content/`folder` whose names end in `extension`, in the order of their paths.
    std::vector<Source> sources(const std::string& folder, const std::string& extension) const;
    /// Calls `read` with each of those. What it throws, YAML errors included, is recorded as that file's error.
    void forEachSource(const std::string& folder, const std::string& extension,
                       const std::function<void(const Source&)>& read);

    /// Adds a packaged file under the name that the game asks for; one with a resource extension (".qvs") is encoded
    /// when it is written. A path that begins with "www/" (served) or "server/" (not served) goes to the server
    /// instead. Throws when the path is taken.
    void add(const std::string& path, std::string content, const Origin& origin);
    /// The same for content that is slow to make. `make` runs, on any thread, only when `recipe` is new; so the recipe
    /// must hold all that the content depends on, and the code behind `make` be listed in this folder's CMakeLists.txt.
    void addCostly(const std::string& path, const std::string& recipe, std::function<std::string()> make,
                   const Origin& origin);
    bool has(const std::string& path) const { return outputs_.contains(path); }
    const std::map<std::string, Output>& outputs() const { return outputs_; }

    /// What later steps may refer to: pictures by their whole name ("kit/window.qvp"), and messages by key.
    std::map<std::string, PictureInfo> pictures;
    std::map<std::string, std::string> messages;
    /// The numbers of the dig's blocks and templates, by the names that the sources use.
    std::map<std::string, int> blockKinds;
    std::map<std::string, int> templateIds;
    /// For the server, which reckons from them what a dig can find: each block kind's type, parameter, cost and
    /// level, and each template's height and cells by block kind.
    nlohmann::ordered_json digBlocks = nlohmann::ordered_json::object();
    nlohmann::ordered_json templateCells = nlohmann::ordered_json::object();

    /// Each is "file:line: what is wrong".
    std::vector<std::string> errors;

private:
    void insert(const std::string& path, Output output);

    std::string contentDirectory_;
    std::map<std::string, Output> outputs_;
};

} // namespace packer
