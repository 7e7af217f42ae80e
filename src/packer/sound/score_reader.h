#pragma once

#include "packer/sound/score.h"
#include "packer/source.h"

#include <map>

namespace packer {

struct Sound {
    /// Without extension.
    std::string path;
    Origin origin;
    Score score;
    /// Everything that the score was read from.
    std::string recipe;
};

/// Reads the text form of scores (docs/content.md, "Sounds"). Both operations throw SourceError.
class ScoreReader {
public:
    /// Every file's voices are taken in first, because any file may use them.
    void readVoices(const Source& source);
    std::vector<Sound> readSounds(const Source& source) const;

private:
    /// The words that define each voice.
    std::map<std::string, std::vector<std::string>> voices_;
};

} // namespace packer
