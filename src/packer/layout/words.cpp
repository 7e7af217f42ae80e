/*
 * Gives meaning to the values that a line holds as text: sums, lists, choices, colours and flags.
 * They stay strings until a getter asks for them, so a malformed one throws its Fault only then,
 * with the line in `where`. Sums are calculated while they are read, in one pass, with one
 * function for each level of precedence. Merging two sets of words drops the old placing words
 * before it copies the new ones.
 */
#include "packer/layout/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace packer::layout {
namespace {

// Keeps references to the text and the place, so it must not outlive them.
class SumReader {
public:
    SumReader(const std::string& text, const Where& where, float whole) : text_(text), where_(where), whole_(whole) {}

    float readAll()
    {
        const float value = sum();
        // Text left over, as in "12px", is an error. The finite check catches results such as 1/0,
        // and inf and nan, which from_chars accepts.
        if (next_ != text_.size() || !std::isfinite(value))
            fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw Fault(where_, '"' + text_ + "\" is not a number"); }

    bool take(char letter)
    {
        // At the end of the text this reads the terminating null, which stops the loop and matches
        // no sign. Spaces stay skipped even when the letter differs; factor needs that, since
        // from_chars takes none before a number.
        while (text_[next_] == ' ')
            ++next_;
        if (text_[next_] != letter)
            return false;
        ++next_;
        return true;
    }

    float sum()
    {
        // Adding each term at once groups from the left, so 10-4-3 is 3. With a whole of 300,
        // 100%-2*24 gives 300-48 = 252.
        for (float value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    float product()
    {
        for (float value = factor();;) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= factor();
            else
                return value;
        }
    }

    float factor()
    {
        if (take('-'))
            return -factor();
        if (take('(')) {
            const float value = sum();
            if (!take(')'))
                fail();
            return value;
        }
        float value = 0;
        const auto [end, error] = std::from_chars(text_.data() + next_, text_.data() + text_.size(), value);
        if (error != std::errc{})
            fail();
        next_ = static_cast<std::size_t>(end - text_.data());
        // 50% of a whole of 300 is 150. With the default whole of 0 a percentage comes to 0.
        return take('%') ? value * whole_ / 100 : value;
    }

    const std::string& text_;
    const Where& where_;
    float whole_;
    std::size_t next_ = 0;
};

} // namespace

float evaluate(const std::string& sum, const Where& where, float whole)
{
    return SumReader(sum, where, whole).readAll();
}

bool isTrue(const std::string& value)
{
    return !value.empty() && value != "0" && value != "no";
}

std::string unquoted(const std::string& value)
{
    return value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
}

bool isOneOf(std::string_view word, std::string_view list)
{
    // The spaces around both sides keep "in" from matching within "inOut".
    return (' ' + std::string(list) + ' ').find(' ' + std::string(word) + ' ') != std::string::npos;
}

std::string Words::get(const std::string& key) const
{
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

float Words::number(const std::string& key, float fallback, float whole) const
{
    return has(key) ? evaluate(get(key), where, whole) : fallback;
}

std::vector<float> Words::numbers(const std::string& key, std::size_t count) const
{
    // An absent key gives `count` zeros. A size such as 120x40 becomes 120,40 before the cut.
    std::string list = has(key) ? get(key) : "0";
    std::ranges::replace(list, 'x', ',');
    std::vector<float> result;
    for (const std::string& piece : split(list, ','))
        result.push_back(evaluate(piece, where));
    if (result.size() == 1)
        result.resize(count, result.front());
    if (result.size() != count)
        throw Fault(where, key + " takes 1 or " + std::to_string(count) + " numbers");
    return result;
}

std::string Words::choice(const std::string& key, std::string_view choices) const
{
    if (has(key) && !isOneOf(get(key), choices))
        throw Fault(where, key + " is one of: " + std::string(choices));
    return get(key);
}

std::array<int, 4> Words::color(const std::string& key, const Library& library) const
{
    std::string digits = get(key);
    // The name is looked up once, so the first token of a named colour must itself be digits, not
    // another name.
    if (const auto named = library.colors.find(digits); named != library.colors.end())
        digits = named->second.lines.front().tokens.front();
    if (digits.starts_with('#'))
        digits.erase(0, 1);
    // Six digits mean opaque: #3366CC becomes 3366CCFF, that is 51, 102, 204, 255.
    if (digits.size() == 6)
        digits += "FF";
    // Checked before std::stoi, which would accept "1z" as 1 and throw its own exception, not a
    // Fault, for "zz".
    if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw Fault(where, "there is no colour " + get(key));

    std::array<int, 4> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i)
        channels[i] = std::stoi(digits.substr(2 * i, 2), nullptr, 16);
    return channels;
}

void Words::overrideWith(const Words& other)
{
    struct Axis {
        const char* placing;
        const char* length;
        const char* low;
        const char* high;
    };
    for (const Axis axis : {Axis{"left right x after before at", "w", "left", "right"},
                            Axis{"top bottom y above below at", "h", "bottom", "top"}}) {
        const auto places = [&](const auto& word) { return isOneOf(word.first, axis.placing); };
        // A new w=200 over left=10 right=10 removes both, but over left=10 alone it leaves that in
        // place.
        const bool stretched = has(axis.low) && has(axis.high);
        if (std::ranges::any_of(other.values, places) || (stretched && other.has(axis.length)))
            std::erase_if(values, places);
    }
    for (const auto& [key, value] : other.values)
        values[key] = value;
}

void Words::allowOnly(std::string_view keys, const std::string& owner) const
{
    for (const auto& word : values) {
        if (!isOneOf(word.first, keys))
            throw Fault(where, owner + " does not know the word " + word.first);
    }
}

} // namespace packer::layout
