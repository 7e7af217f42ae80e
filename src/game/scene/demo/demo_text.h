#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velorn {

/// A story message set in lines. "/" breaks the line, "%1" turns the following letters red, and "%0" ends that.
///
/// A letter's cell is 36 wide. Narrower letters, such as the Latin ones, close up, and a line of them breaks between
/// words.
struct DemoText {
    static constexpr int kLetterSize = 36;
    static constexpr float kLinePitch = 46;
    static constexpr const char* kFont = "fonts/game.ttf";

    struct Letter {
        std::string character;
        float x = 0;
        int line = 0;
        bool red = false;
    };

    explicit DemoText(std::string_view text);

    std::vector<Letter> letters;
    /// How many lines the window makes room for.
    int lineCount = 1;
};

} // namespace velorn
