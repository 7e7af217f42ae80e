/*
 * Turns the parsed lines of a layout into one tree of elements. expand() starts an Expander, which
 * walks the lines recursively: a line is first multiplied by its repeat, then has its parameters
 * filled in and its conditions tested, and at last becomes a widget, a component's widgets, an
 * animation or a change to a widget made earlier. A Scope carries the parameters down this walk.
 * Kind styles and the check of allowed words come in a second walk, finish(), which has to wait
 * until components and `set` lines have added their words.
 */
#include "packer/layout/element.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>

namespace packer::layout {
namespace {

// Bounds components, motions and styles that use themselves: nesting past this depth is reported
// instead of recursing without end.
constexpr int kDeepestComponent = 24;
constexpr int kMostRepeats = 1000;

constexpr std::string_view kEdges = "left right top bottom";
constexpr std::string_view kFlags =
    "fill hidden disabled dim touch notouch flipx flipy clip fit reverse horizontal nobounce slot loop glow";

// The lists are joined by plain concatenation, so each one that others build on ends in a space.
const std::string kPlacing = "w h left right top bottom x y above below before after ";
const std::string kWidget = kPlacing + "name at hidden disabled dim touch notouch anchor scale rotate opacity color z "
                                       "tag margin gravity slot ";
const std::string kPanel = kWidget + "bg picture slice clip ";
const std::string kLabel = kWidget + "text font outline outlinecolor align valign ";

// A line's first word is looked up here before the components, so a kind wins over a component of
// the same name. finish() reads the entry with at(), so each kind of element needs one.
const std::map<std::string, std::string> kWordsByKind{
    {"panel", kPanel + "flow"},
    {"scroll", kPanel + "inner horizontal nobounce"},
    {"list", kPanel + "inner horizontal nobounce gap"},
    {"pages", kPanel},
    {"image", kWidget + "picture slice fit flipx flipy"},
    {"button", kWidget + "picture slice pressed off text font outline outlinecolor flipx flipy"},
    {"label", kLabel},
    {"field", kLabel + "hint max"},
    {"atlas", kWidget + "picture cell first text align"},
    {"bitmap", kWidget + "picture text align"},
    {"bar", kWidget + "picture slice percent reverse"},
    {"slider", kWidget + "picture slice thumb pressed trail inset percent"},
    {"bone", kPlacing + "name at hidden anchor scale rotate opacity color z slot picture flipx flipy glow"},
    {"row", kPlacing + "gap slot"},
    {"column", kPlacing + "gap slot"},
    {"grid", kPlacing + "gap columns slot"},
    {"space", "w h"},
};

// What a line sees while it is expanded. `usedAt` is where the outermost definition was used, so
// that a fault inside a component can name both places; `depth` counts the definitions entered.
struct Scope {
    std::map<std::string, std::string> variables;
    std::string usedAt;
    int depth = 0;

    Where locate(const Line& line) const { return {line.where.file, line.where.line, usedAt}; }
};

bool isNameLetter(char letter)
{
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

std::string numberText(float value)
{
    // Fixed notation keeps exponents out of the filled-in text, and to_chars writes the shortest
    // digits that read back as the same float: 3 gives 3, not 3.000000.
    std::array<char, 64> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

/// The index after the bracket that closes the one at `open`.
std::size_t closingOf(const std::string& token, std::size_t open, const Where& where)
{
    int depth = 0;
    for (std::size_t i = open; i < token.size(); ++i) {
        // Round and curly brackets share one count, which the bracket at `open` raises to 1. In
        // $(1+(2)) with `open` at 1 it is back at 0 on index 7, so the result is 8.
        depth += (token[i] == '(' || token[i] == '{') - (token[i] == ')' || token[i] == '}');
        if (depth == 0)
            return i + 1;
    }
    throw Fault(where, "a bracket is not closed in " + token);
}

/// Fills in $name, ${name} and $(sum).
std::string substitute(const std::string& token, const Scope& scope, const Where& where)
{
    std::string result;
    bool quoted = false;
    for (std::size_t i = 0; i < token.size();) {
        // At the last character this reads the string's terminating null, which is no name letter,
        // so a $ at the end is copied as it is.
        const char next = token[i + 1];
        const bool bracketed = next == '{' || next == '(';
        if (token[i] != '$' || !(bracketed || isNameLetter(next))) {
            // Quotes written in the token are tracked so that a value put between them loses its
            // own: with who="Ann", the token "Hi $who" becomes "Hi Ann".
            quoted ^= token[i] == '"';
            result += token[i++];
            continue;
        }

        std::size_t end = bracketed ? closingOf(token, i + 1, where) : i + 1;
        while (!bracketed && isNameLetter(token[end]))
            ++end;
        const std::string name = bracketed ? token.substr(i + 2, end - i - 3) : token.substr(i + 1, end - i - 1);
        i = end;

        if (next == '(') {
            result += numberText(evaluate(substitute(name, scope, where), where));
        } else if (const auto variable = scope.variables.find(name); variable != scope.variables.end()) {
            result += quoted ? unquoted(variable->second) : variable->second;
        } else {
            throw Fault(where, "there is no parameter $" + name);
        }
    }
    return result;
}

bool isRepeat(const std::string& token)
{
    return token.starts_with("repeat=") || token.starts_with("each=");
}

/// One scope for each time that the line is to be made.
std::vector<Scope> repetitions(const Line& line, const Scope& scope)
{
    const auto token = std::ranges::find_if(line.tokens, isRepeat);
    if (token == line.tokens.end())
        return {scope};

    const Where where = scope.locate(line);
    const std::string value = substitute(token->substr(token->find('=') + 1), scope, where);
    std::vector<std::string> items;
    // These defaults serve repeat=3, which runs 1, 2, 3, while repeat=0..2 runs 0, 1, 2. When
    // `last` is below `first`, as in repeat=0, no scope is made and the line yields nothing.
    float first = 1;
    float last = 0;
    if (token->starts_with("each=")) {
        items = split(value, ',');
        last = static_cast<float>(items.size());
    } else if (const auto dots = value.find(".."); dots != std::string::npos) {
        first = evaluate(value.substr(0, dots), where);
        last = evaluate(value.substr(dots + 2), where);
    } else {
        last = evaluate(value, where);
    }
    if (first < 0 || last > kMostRepeats)
        throw Fault(where, "a repeat must stay within 0.." + std::to_string(kMostRepeats));

    std::vector<Scope> scopes;
    for (int i = static_cast<int>(first); static_cast<float>(i) <= last; ++i) {
        // Taken before the new scope is added, so n counts from 0 whatever i starts at. With
        // each=, i runs from 1 to the number of items, which keeps items[n] in range.
        const std::size_t n = scopes.size();
        auto& variables = scopes.emplace_back(scope).variables;
        variables["i"] = std::to_string(i);
        variables["ii"] = (i < 10 ? "0" : "") + std::to_string(i);
        variables["n"] = std::to_string(n);
        if (!items.empty())
            variables["it"] = items[n];
    }
    return scopes;
}

/// The line's tokens with their parameters filled in; none when a condition leaves the line out.
std::vector<std::string> tokensOf(const Line& line, const Scope& scope)
{
    std::vector<std::string> tokens;
    for (const std::string& written : line.tokens) {
        if (isRepeat(written))
            continue;
        const std::string token = substitute(written, scope, scope.locate(line));
        if (token.starts_with("if=") || token.starts_with("unless=")) {
            if (isTrue(token.substr(token.find('=') + 1)) != token.starts_with("if="))
                return {};
        } else if (!token.empty() && token != ".") {
            tokens.push_back(token);
        }
    }
    return tokens;
}

// Sorts a token into key and value by its look, and the order of the tests matters. Quoted text
// goes first since it may contain = or /, and = goes before the slash so that picture=a/b stays
// whole. A size such as 40x20 must begin with a digit or a bracket, which keeps names with an x in
// them apart.
void addWord(Words& words, const std::string& token, bool mayBeName)
{
    const auto set = [&](const std::string& key, const std::string& value) {
        if (key == "fill") {
            // An edge given by itself wins over fill in either order: `left=10 fill` and `fill
            // left=10` both end with left 10 and the other edges 0.
            for (const std::string& edge : split(std::string(kEdges), ' '))
                words.values.try_emplace(edge, value);
        } else {
            words.values[key] = value;
        }
    };
    const std::vector<std::string> sides = split(token, 'x');
    const auto equals = token.find('=');

    if (token.front() == '"' || token.front() == '@') {
        set("text", token);
    } else if (equals != std::string::npos) {
        set(token.substr(0, equals), token.substr(equals + 1));
    } else if (sides.size() == 2 && (std::isdigit(static_cast<unsigned char>(token.front())) || token.front() == '(')) {
        set("w", sides[0]);
        set("h", sides[1]);
    } else if (token.find('/') != std::string::npos) {
        set("picture", token);
    } else if (isOneOf(token, kEdges) || token == "fill") {
        set(token, "0");
    } else if (isOneOf(token, kFlags)) {
        set(token, "yes");
    } else if (mayBeName) {
        set("name", token);
    } else {
        throw Fault(words.where, "cannot make sense of " + token);
    }
}

// Searches the element before its children, depth first, and takes the mark off what it finds, so
// that a component around this one does not fill the same slot again.
Element* findSlot(Element& element)
{
    if (element.words.values.erase("slot") != 0)
        return &element;
    for (Element& child : element.children) {
        if (Element* slot = findSlot(child))
            return slot;
    }
    return nullptr;
}

template <class T>
void append(std::vector<T>& to, std::vector<T>&& more)
{
    std::ranges::move(more, std::back_inserter(to));
}

class Expander {
public:
    explicit Expander(const Library& library) : library_(library) {}

    /// Adds what the lines make to `parent`. `set` lines look for their widget in `whole`.
    void expandInto(Element& parent, const std::vector<Line>& lines, const Scope& outer, Element& whole) const
    {
        for (const Line& line : lines) {
            // Repeats come before conditions, so an if= can test $i and leave out single
            // repetitions.
            for (const Scope& scope : repetitions(line, outer)) {
                const std::vector<std::string> tokens = tokensOf(line, scope);
                if (tokens.empty())
                    continue;
                const std::string& head = tokens.front();
                const Words words = readWords({tokens.begin() + 1, tokens.end()}, scope.locate(line));
                if (head == "animation")
                    addAnimation(parent, line, words, scope);
                else if (head == "set")
                    change(whole, line, words, scope);
                else if (kWordsByKind.contains(head))
                    parent.children.push_back(makeElement(head, line, words, scope));
                else
                    append(parent.children, makeComponent(head, line, words, scope));
            }
        }
    }

    /// The widgets that a layout or a component makes; the animations beside them belong to the first.
    std::vector<Element> expandDefinition(const Definition& definition, const Scope& scope) const
    {
        // A temporary parent, so that `set` lines can search the definition's widgets made so far.
        // Its animations move to the first widget; when there is no widget, they are dropped with
        // the holder.
        Element holder;
        expandInto(holder, definition.lines, scope, holder);
        if (!holder.children.empty())
            append(holder.children.front().movements, std::move(holder.movements));
        return std::move(holder.children);
    }

    /// Applies the style of each element's kind, and checks its words.
    void finish(Element& element) const
    {
        // The kind's style is read first and the element's gathered words are laid over it, so it
        // fills in just what was not set elsewhere. The check follows, so it covers words from
        // styles too.
        if (library_.styles.contains(element.kind)) {
            Words words = readWords({'.' + element.kind}, element.words.where);
            words.overrideWith(element.words);
            element.words = std::move(words);
        }
        element.words.allowOnly(kWordsByKind.at(element.kind), element.kind);
        for (Element& child : element.children) {
            if (child.isBone() != element.isBone())
                throw Fault(child.words.where, "an armature is made of bones alone, and a layout has none");
            finish(child);
        }
    }

private:
    Words readWords(const std::vector<std::string>& tokens, const Where& where, int depth = 0) const
    {
        // Styles and own words are collected apart, so own words win wherever the style stands:
        // `.big font=20` and `font=20 .big` both give 20. Among styles the later one wins.
        Words styled{where, {}};
        Words own{where, {}};
        for (const std::string& token : tokens) {
            if (token.front() != '.') {
                addWord(own, token, &token == &tokens.front() && depth == 0);
                continue;
            }
            const auto style = library_.styles.find(token.substr(1));
            if (style == library_.styles.end() || depth > kDeepestComponent)
                throw Fault(where, "there is no style " + token);
            styled.overrideWith(readWords(style->second.lines.front().tokens, style->second.where, depth + 1));
        }
        // An empty value, such as picture=$icon with an empty parameter, counts as not given, so a
        // style's word stays. It is removed after the tokens are read, because until then `left=`
        // keeps a later fill from setting that edge.
        std::erase_if(own.values, [](const auto& word) { return word.second.empty(); });
        styled.overrideWith(own);
        return styled;
    }

    Element makeElement(const std::string& kind, const Line& line, const Words& words, const Scope& scope) const
    {
        Element element{kind, words, {}, {}};
        expandInto(element, line.children, scope, element);
        return element;
    }

    /// Takes a definition's parameters out of `words`, into a scope for its lines.
    static Scope bind(const std::string& name, const Definition& definition, Words& words, const Scope& outer)
    {
        if (outer.depth > kDeepestComponent)
            throw Fault(words.where, name + " contains itself");
        // The definition starts with a fresh scope: it sees `name` and its own parameters, and not
        // the caller's variables such as $i. The outermost use sets `usedAt`, and deeper ones
        // inherit it.
        Scope scope{
            {{"name", words.get("name")}}, outer.depth == 0 ? words.where.text() : outer.usedAt, outer.depth + 1};
        for (const auto& [parameter, fallback] : definition.parameters) {
            if (words.has(parameter))
                scope.variables[parameter] = words.get(parameter);
            else if (fallback)
                scope.variables[parameter] = *fallback;
            else
                throw Fault(words.where, std::string(name).append(" needs ").append(parameter).append("="));
            // A used parameter is no word of the widget, so it goes. w and h stay, so that they
            // also size the component's first widget.
            if (!isOneOf(parameter, "w h"))
                words.values.erase(parameter);
        }
        return scope;
    }

    std::vector<Element> makeComponent(const std::string& name, const Line& line, Words words, const Scope& scope) const
    {
        const auto component = library_.components.find(name);
        if (component == library_.components.end())
            throw Fault(words.where, "there is no kind or component " + name);

        std::vector<Element> made = expandDefinition(component->second, bind(name, component->second, words, scope));
        if (made.empty())
            return made;
        Element& first = made.front();
        // The slot is taken before the words of the use go on. A `slot` written at the use thus
        // survives as a mark for the component around this one.
        Element* slot = findSlot(first);
        first.words.overrideWith(words);
        first.words.where = words.where;
        expandInto(slot ? *slot : first, line.children, scope, first);
        return made;
    }

    void change(Element& whole, const Line& line, Words words, const Scope& scope) const
    {
        // `set parent/child` reads as a picture.
        const std::string path = substitute(line.tokens.size() > 1 ? line.tokens[1] : "", scope, words.where);
        Element* target = findElement(whole, path);
        if (!target)
            throw Fault(words.where, "there is no widget " + path + " to set");
        // readWords() has filed the path as a name or a picture; left there, it would rename the
        // target or change its picture.
        std::erase_if(words.values, [&](const auto& word) { return word.second == path; });
        target->words.overrideWith(words);
        target->words.where = words.where;
        expandInto(*target, line.children, scope, *target);
    }

    void addAnimation(Element& owner, const Line& heading, const Words& words, const Scope& outer) const
    {
        words.allowOnly("name loop", "animation");
        if (!words.has("name") || heading.children.empty())
            throw Fault(words.where, "an animation needs a name and at least one line");
        // Each line, and each of its repetitions, becomes a movement of its own. The first token
        // is the target, which is stored without being looked up, and the rest give the keys.
        for (const Line& line : heading.children) {
            for (const Scope& scope : repetitions(line, outer)) {
                const std::vector<std::string> tokens = tokensOf(line, scope);
                if (!tokens.empty()) {
                    owner.movements.push_back(
                        {scope.locate(line), words.get("name"), words.flag("loop"), tokens.front(),
                         readMotion({tokens.begin() + 1, tokens.end()}, scope.locate(line), scope)});
                }
            }
        }
    }

    // Takes the tokens by value because delay= is cut out of them. A motion's lines are read by
    // calling this again, so delays add up: with delay=0.5 on a line inside a motion used with
    // delay=1, a key at 0 lands at 1.5.
    std::vector<Key> readMotion(std::vector<std::string> tokens, const Where& where, const Scope& scope) const
    {
        float delay = 0;
        if (const auto found = std::ranges::find_if(tokens, [](auto& token) { return token.starts_with("delay="); });
            found != tokens.end()) {
            delay = evaluate(found->substr(found->find('=') + 1), where);
            tokens.erase(found);
        }
        if (tokens.empty())
            throw Fault(where, "expected a motion or keys");

        std::vector<Key> keys;
        if (std::isalpha(static_cast<unsigned char>(tokens.front().front()))) {
            const auto motion = library_.motions.find(tokens.front());
            if (motion == library_.motions.end())
                throw Fault(where, "there is no motion " + tokens.front());
            Words arguments = readWords({tokens.begin() + 1, tokens.end()}, where);
            const Scope inner = bind(motion->first, motion->second, arguments, scope);
            arguments.allowOnly("", motion->first);
            for (const Line& line : motion->second.lines)
                append(keys, readMotion(tokensOf(line, inner), inner.locate(line), inner));
        } else {
            keys = readKeys(tokens, where);
        }
        for (Key& key : keys)
            key.time += delay;
        return keys;
    }

    // Reads `0 x=0 | 0.5 x=100 y=5` as two keys, at 0 and 0.5. The first token is taken as a time,
    // so a key exists before a word is added to it.
    static std::vector<Key> readKeys(const std::vector<std::string>& tokens, const Where& where)
    {
        std::vector<Key> keys;
        bool expectsTime = true;
        for (const std::string& token : tokens) {
            if (expectsTime)
                keys.push_back({evaluate(token, where), {where, {}}});
            else if (token != "|")
                addWord(keys.back().words, token, false);
            expectsTime = token == "|";
        }
        return keys;
    }

    const Library& library_;
};

/// Groups make no widget, so their members count as children of the parent.
void collectChildren(Element& parent, std::vector<Element*>& children)
{
    for (Element& child : parent.children) {
        if (child.isGroup())
            collectChildren(child, children);
        else
            children.push_back(&child);
    }
}

Element* findBelow(Element& parent, const std::string& name)
{
    std::vector<Element*> children;
    collectChildren(parent, children);
    // The children of this level are tried before going deeper, so a child wins over a grandchild
    // of the same name even when that one's parent comes earlier.
    for (Element* child : children) {
        if (child->words.get("name") == name)
            return child;
    }
    for (Element* child : children) {
        if (Element* found = findBelow(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

Element expand(const Definition& layout, const Library& library)
{
    const Expander expander(library);
    std::vector<Element> roots = expander.expandDefinition(layout, {});
    if (roots.size() != 1 || roots.front().isGroup() || roots.front().kind == "space")
        throw Fault(layout.where, "a layout has exactly one root widget");
    expander.finish(roots.front());
    return std::move(roots.front());
}

Element* findElement(Element& from, const std::string& path)
{
    Element* element = path.empty() ? nullptr : &from;
    // Each name is searched below the element found before. While still at the start, `self` or
    // the start's own name stays there, but a widget below with that name is preferred.
    for (const std::string& name : split(path, '/')) {
        Element* below = findBelow(*element, name);
        if (below)
            element = below;
        else if (element != &from || (name != "self" && name != from.words.get("name")))
            return nullptr;
    }
    return element;
}

} // namespace packer::layout
