/*
 * Turns the tree of placed boxes into one JSON object, with the widgets under "root" and the
 * animations beside them. The widgets are written first, because that walk hands out the numbers
 * by which tracks and events refer to them. A second walk, over the elements, finds the target of
 * each movement and gathers its keys by animation. Only then are the animations written, sorted by
 * name. A Fault from any step passes through writeJson, so no partial text is returned.
 */
#include "packer/layout/writer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>

namespace packer::layout {
namespace {

constexpr const char* kPictureExtension = ".qvp";
constexpr const char* kBitmapFontExtension = ".qvn";
constexpr int kDecimals = 3;

// Pairs a word of the source with its name in the JSON.
struct Rename {
    const char* word;
    const char* property;
};

// These are evaluated without a whole, so a percentage in them counts as 0.
constexpr Rename kNumbers[] = {{"rotate", "rotation"}, {"opacity", "opacity"}, {"z", "z"},
                               {"tag", "tag"},         {"font", "font_size"},  {"outline", "outline"},
                               {"percent", "percent"}, {"max", "max_length"},  {"gap", "gap"},
                               {"inset", "inset"}};
constexpr Rename kFlags[] = {
    {"hidden", "hidden"},         {"glow", "glow"},          {"disabled", "disabled"}, {"dim", "dim"},
    {"flipx", "flip_x"},          {"flipy", "flip_y"},       {"clip", "clip"},         {"fit", "fit"},
    {"horizontal", "horizontal"}, {"nobounce", "no_bounce"}, {"reverse", "reverse"}};
constexpr Rename kColors[] = {{"color", "color"}, {"bg", "background"}, {"outlinecolor", "outline_color"}};
constexpr Rename kPairs[] = {{"scale", "scale"}, {"inner", "inner"}, {"cell", "cell"}};
// The word scale stands twice because it feeds a track for each axis. Order matters when one key
// has both scale and scalex: both land in scale_x at the same time, scalex second.
constexpr Rename kAnimated[] = {{"x", "x"},
                                {"y", "y"},
                                {"scale", "scale_x"},
                                {"scale", "scale_y"},
                                {"scalex", "scale_x"},
                                {"scaley", "scale_y"},
                                {"rotate", "rotation"},
                                {"opacity", "opacity"},
                                {"color", "color"},
                                {"visible", "visible"}};

struct TrackKey {
    float time;
    float value;
    // Empty when the key names none; writeAnimation then puts linear.
    std::string ease;
};

struct Event {
    float time;
    int widget;
    std::string name;
};

struct Animation {
    bool loop = false;
    /// By the widget's number and the property.
    std::map<std::pair<int, std::string>, std::vector<TrackKey>> tracks;
    std::vector<Event> events;
};

// Serves a single call of write, since the buffer, the numbers and the animations fill up and are
// not cleared.
class LayoutWriter {
public:
    LayoutWriter(const Library& library, const LayoutResources& resources) : library_(library), resources_(resources)
    {
        json_.SetMaxDecimalPlaces(kDecimals);
    }

    std::string write(const Box& root)
    {
        json_.StartObject();
        json_.Key("root");
        writeWidget(root);
        // Needs the numbers that writeWidget has just given out. The root acts as its own owner,
        // as nothing stands above it.
        collectAnimations(*root.element, *root.element, *root.element);
        json_.Key("animations");
        json_.StartArray();
        for (auto& [name, animation] : animations_)
            writeAnimation(name, animation);
        json_.EndArray();
        json_.EndObject();
        return buffer_.GetString();
    }

private:
    void number(float value)
    {
        // The writer cuts decimals off where they should be rounded.
        const double unit = std::pow(10.0, kDecimals);
        // 0.33366 becomes 333.66, then 334, then 0.334.
        const double rounded = std::round(value * unit) / unit;
        // Whole values go out as integers, so 2 is not written as 2.0, and -0.0002 ends as 0
        // instead of -0.0.
        if (rounded == std::floor(rounded))
            json_.Int64(static_cast<std::int64_t>(rounded));
        else
            json_.Double(rounded);
    }

    void member(const char* key, const std::string& text)
    {
        json_.Key(key);
        json_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }

    template <class Numbers>
    void list(const char* key, const Numbers& values)
    {
        json_.Key(key);
        json_.StartArray();
        for (const auto value : values)
            number(static_cast<float>(value));
        json_.EndArray();
    }

    void writeWidget(const Box& box)
    {
        const Element& element = *box.element;
        // The size is read before the insertion, so the root gets 0 and its first child 1, and
        // that child's descendants come before the second child. The number is not written with
        // the widget, so a reader of the JSON has to count in this same order.
        numbers_.emplace(&element, static_cast<int>(numbers_.size()));

        json_.StartObject();
        member("kind", element.kind);
        list("position", box.position);
        list("anchor", box.anchor);
        // With only the width fixed, say at 200, this writes [200, 0] and holds the calculated
        // height back. Below, a panel gets its size in any case, other widgets without text only
        // when the source fixes a side.
        if (isOneOf(element.kind, "label field bitmap") && box.sized[0])
            list("size", Pair{box.size[0], box.sized[1] ? box.size[1] : 0});
        else if (!element.isText() && (element.isPanel() || box.sized[0] || box.sized[1]))
            list("size", box.size);
        writePlainWords(element);
        writePictures(element);

        if (!box.children.empty()) {
            json_.Key("children");
            json_.StartArray();
            for (const Box& child : box.children)
                writeWidget(child);
            json_.EndArray();
        }
        json_.EndObject();
    }

    void writePlainWords(const Element& element)
    {
        const Words& words = element.words;
        for (const auto [word, property] : kNumbers) {
            // The key is written within the condition, after the word is found, because a key
            // without a value would break the JSON.
            if (words.has(word) && json_.Key(property))
                number(words.number(word));
        }
        // A flag that is absent, 0 or no leaves no member.
        for (const auto [word, property] : kFlags) {
            if (words.flag(word) && json_.Key(property))
                json_.Bool(true);
        }
        for (const auto [word, property] : kColors) {
            if (words.has(word))
                list(property, words.color(word, library_));
        }
        for (const auto [word, property] : kPairs) {
            if (words.has(word))
                list(property, words.numbers(word, 2));
        }
        for (const char* word : {"name", "first"}) {
            if (words.has(word))
                member(word, unquoted(words.get(word)));
        }
        for (const char* word : {"text", "hint"}) {
            if (words.has(word))
                member(word, textOf(words, word, resources_));
        }
        // Here the second field of Rename holds the allowed values, and the word itself serves as
        // the property.
        for (const auto [word, choices] :
             {Rename{"flow", "row column"}, Rename{"gravity", "start center end"},
              Rename{"valign", "top center bottom"}, Rename{"align", "left center right"}}) {
            if (words.has(word))
                member(word, words.choice(word, choices));
        }
        if (words.has("margin"))
            list("margin", words.numbers("margin", 4));

        // Written for every widget. The word notouch beats touch, and without either the kind
        // decides: a button gets true, a label false.
        json_.Key("touch");
        json_.Bool(!words.flag("notouch") &&
                   (words.flag("touch") || isOneOf(element.kind, "button field slider scroll list pages")));
    }

    void writePictures(const Element& element)
    {
        const Words& words = element.words;
        if (isOneOf(element.kind, "atlas bitmap bar") && !words.has("picture"))
            throw Fault(words.where, element.kind + " needs a picture");
        if (element.kind == "atlas" && !words.has("cell"))
            throw Fault(words.where, "atlas needs cell=");
        // The picture of a bitmap names a font, so it is looked up among the fonts and skips the
        // states and the slice below.
        if (element.kind == "bitmap") {
            if (!resources_.hasBitmapFont(words.get("picture")))
                throw Fault(words.where, "there is no bitmap font " + words.get("picture"));
            member("font", words.get("picture") + kBitmapFontExtension);
            return;
        }

        // A copy, so that states found by name do not get into the element's own words.
        Words pictures = words;
        for (const std::string state : {"pressed", "off"}) {
            const std::string sibling = words.get("picture") + '_' + state;
            // A button with picture=play takes play_pressed and play_off where the resources have
            // them. try_emplace keeps a state that the source names itself.
            if (element.kind == "button" && resources_.pictureSize(sibling))
                pictures.values.try_emplace(state, sibling);
        }
        for (const char* word : {"picture", "pressed", "off", "thumb", "trail"}) {
            if (!pictures.has(word))
                continue;
            sizeOfPicture(pictures, word, resources_);
            member(word, pictures.get(word) + kPictureExtension);
        }

        if (!words.has("slice"))
            return;
        const std::vector<float> borders = words.numbers("slice", 4);
        if (words.has("picture")) {
            const PictureSize size = sizeOfPicture(words, "picture", resources_);
            // Borders 0 and 2 share the width, 1 and 3 the height. With slice=12 a picture 24 wide
            // is refused, while one 25 wide keeps a column to stretch.
            if (borders[0] + borders[2] >= static_cast<float>(size.width) ||
                borders[1] + borders[3] >= static_cast<float>(size.height))
                throw Fault(words.where, "the slice leaves nothing of " + words.get("picture") + " to stretch");
        }
        list("slice", borders);
    }

    // `owner` is the nearest element above that is not a group, or the root. Placing dissolves
    // groups, so they have no number and pass their owner on to their children as the scope for
    // names.
    void collectAnimations(Element& element, Element& owner, Element& root)
    {
        Element& scope = element.isGroup() ? owner : element;
        for (const Movement& movement : element.movements) {
            const Element* target = findElement(element, movement.target);
            // The search widens from the element to its scope and then to the whole tree, and
            // keeps the first hit that has a number. A hit on a group has none, so the search goes
            // on.
            for (Element* wider : {&scope, &root})
                target = numbers_.contains(target) ? target : findElement(*wider, movement.target);
            if (!numbers_.contains(target))
                throw Fault(movement.where, "there is no widget " + movement.target + " to animate");

            // Movements with the same animation name share one entry wherever they stand in the
            // tree, and a single one that loops makes it loop.
            Animation& animation = animations_[movement.animation];
            animation.loop |= movement.loop;
            for (const Key& key : movement.keys)
                addKey(animation, numbers_.at(target), key);
        }
        for (Element& child : element.children)
            collectAnimations(child, scope, root);
    }

    // Spreads one key over the tracks of its widget: scale=2 rotate=90 adds to scale_x, scale_y
    // and rotation, with the same time and ease.
    void addKey(Animation& animation, int widget, const Key& key) const
    {
        const Words& words = key.words;
        words.allowOnly("x y scale scalex scaley rotate opacity color visible ease event", "a key");
        if (key.time < 0)
            throw Fault(words.where, "a key's time is negative");
        const std::string ease = words.choice("ease", "linear in out inOut backIn backOut bounceOut step");

        if (words.has("event"))
            animation.events.push_back({key.time, widget, words.get("event")});
        for (const auto [word, property] : kAnimated) {
            if (words.has(word))
                animation.tracks[{widget, property}].push_back({key.time, keyValue(words, word), ease});
        }
    }

    // Tracks hold plain floats, so visible is mapped to 1 or 0 and a colour to its packed
    // channels.
    float keyValue(const Words& words, const std::string& word) const
    {
        if (word == "visible")
            return words.choice(word, "yes no") == "yes" ? 1 : 0;
        if (word != "color")
            return words.number(word);
        const std::array<int, 4> channels = words.color(word, library_);
        // 3366CC becomes 51*65536 + 102*256 + 204 = 3368652. Alpha is left out: a float holds 24
        // bits exactly, but not every value of 32.
        return static_cast<float>(channels[0] << 16 | channels[1] << 8 | channels[2]);
    }

    void writeEvents(const std::vector<Event>& events)
    {
        json_.Key("events");
        json_.StartArray();
        for (const Event& event : events) {
            json_.StartObject();
            member("name", event.name);
            json_.Key("widget");
            json_.Int(event.widget);
            json_.Key("time");
            number(event.time);
            json_.EndObject();
        }
        json_.EndArray();
    }

    void writeAnimation(const std::string& name, Animation& animation)
    {
        json_.StartObject();
        member("name", name);
        json_.Key("loop");
        json_.Bool(animation.loop);
        writeEvents(animation.events);
        json_.Key("tracks");
        json_.StartArray();
        for (auto& [subject, keys] : animation.tracks) {
            // Several movements can feed one track, and keys arrive in the order of the walk, so
            // they are put in order of time here. The sort is stable to keep keys of equal time as
            // they were added.
            std::ranges::stable_sort(keys, {}, &TrackKey::time);
            json_.StartObject();
            json_.Key("widget");
            json_.Int(subject.first);
            member("property", subject.second);
            json_.Key("keys");
            json_.StartArray();
            for (const TrackKey& key : keys) {
                json_.StartArray();
                number(key.time);
                number(key.value);
                json_.String(key.ease.empty() ? "linear" : key.ease.c_str());
                json_.EndArray();
            }
            json_.EndArray();
            json_.EndObject();
        }
        json_.EndArray();
        json_.EndObject();
    }

    const Library& library_;
    const LayoutResources& resources_;
    rapidjson::StringBuffer buffer_;
    // Must stay below buffer_, which has to exist before the writer is built on it.
    rapidjson::Writer<rapidjson::StringBuffer> json_{buffer_};
    /// Each widget's number in reading order.
    std::map<const Element*, int> numbers_;
    std::map<std::string, Animation> animations_;
};

} // namespace

std::string writeJson(const Box& root, const Library& library, const LayoutResources& resources)
{
    return LayoutWriter(library, resources).write(root);
}

} // namespace packer::layout
