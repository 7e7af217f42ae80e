/*
 * Turns the YAML text of a layout source into definitions made of nested lines, each with its file
 * and line number for later messages. Library::read sorts the top-level entries into sections,
 * define takes one heading and its body apart, and readLines recurses through the body. A Fault in
 * one definition is recorded and the next one is still read, while a YAML exception ends the work
 * on the file. Reading several files into one Library adds up, so a name must be unique within its
 * section.
 */
#include "packer/layout/source.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace packer::layout {
namespace {

Where whereIs(const YAML::Node& node, const std::string& file)
{
    // yaml-cpp counts lines from zero.
    return {file, node.Mark().line + 1, {}};
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

Line readText(const YAML::Node& node, const std::string& file)
{
    Line line{whereIs(node, file), split(node.Scalar(), ' '), {}};
    if (line.tokens.empty())
        throw Fault(line.where, "expected a line of words");
    // Plain YAML text ends at " #", so text="A #1" arrives as text="A with one quote mark, and the
    // odd count reveals the cut.
    if (std::ranges::count(node.Scalar(), '"') % 2 != 0)
        throw Fault(line.where, "a quote is not closed (write the space of \": \" and \" #\" as \\_)");
    return line;
}

std::vector<Line> readLines(const YAML::Node& node, const std::string& file)
{
    if (node.IsNull())
        return {};
    if (node.IsScalar())
        return {readText(node, file)};
    if (!node.IsSequence())
        throw Fault(whereIs(node, file), "expected lines that start with \"- \"");

    std::vector<Line> lines;
    for (const YAML::Node& item : node) {
        if (!item.IsMap()) {
            // YAML takes a deeper "- " after a line without a colon for more of that line.
            Line line = readText(item, file);
            // A line "- panel" with a deeper "- label" below it arrives as the single text "panel
            // - label", so a lone "-" among the tokens gives the missing colon away.
            if (std::ranges::count(line.tokens, "-") != 0)
                throw Fault(line.where, "a line that has children must end in a colon");
            lines.push_back(std::move(line));
        } else if (item.size() == 1) {
            // With a colon the item is a map of one entry: the key is the line itself, the value
            // its children, null when nothing follows the colon.
            lines.push_back(readText(item.begin()->first, file));
            lines.back().children = readLines(item.begin()->second, file);
        } else {
            throw Fault(whereIs(item, file), "each line must start with \"- \"");
        }
    }
    return lines;
}

/// `heading` is a name, followed by its parameters in brackets when it has any.
void define(Definitions& definitions, const YAML::Node& heading, const YAML::Node& body, const std::string& file)
{
    Definition definition{whereIs(heading, file), {}, readLines(body, file)};
    const std::string& text = heading.Scalar();
    const auto bracket = text.find('(');
    const std::string name = trimmed(text.substr(0, bracket));
    // Words::color takes the first line of a colour without a check, so it relies on this one.
    if (definition.lines.empty())
        throw Fault(definition.where, name + " is empty (a colour is written without #)");

    if (bracket != std::string::npos) {
        if (text.back() != ')')
            throw Fault(definition.where, "the parameters of " + name + " are not closed");
        // In button(w, h=40) the bracket stands at 6 of 15 characters, so the 7 characters "w,
        // h=40" are cut at the comma.
        for (const std::string& parameter : split(text.substr(bracket + 1, text.size() - bracket - 2), ',')) {
            const auto equals = parameter.find('=');
            // The lookup creates the entry without a value. That is how w stays a parameter that
            // must be given, while h gets "40".
            auto& fallback = definition.parameters[trimmed(parameter.substr(0, equals))];
            if (equals != std::string::npos)
                fallback = trimmed(parameter.substr(equals + 1));
        }
    }

    // Nothing is stored before this point, so a definition that throws leaves no trace, and of two
    // equal names the first stays.
    if (const auto earlier = definitions.find(name); earlier != definitions.end())
        throw Fault(definition.where, name + " is already defined at " + earlier->second.where.text());
    definitions.emplace(name, std::move(definition));
}

} // namespace

Fault::Fault(const Where& where, const std::string& message)
    : std::runtime_error(where.text() + ": " + message +
                         (where.usedAt.empty() ? "" : " (used at " + where.usedAt + ')'))
{
}

void Library::read(const LayoutSource& source, std::vector<std::string>& errors)
{
    const std::map<std::string, Definitions*> sections{
        {"colors", &colors}, {"styles", &styles}, {"components", &components}, {"motions", &motions}};
    const auto add = [&](Definitions& definitions, const auto& entry) {
        try {
            define(definitions, entry.first, entry.second, source.file);
        } catch (const Fault& fault) {
            errors.emplace_back(fault.what());
        }
    };

    try {
        const YAML::Node document = YAML::Load(source.text);
        // An empty file is null and adds nothing. Throwing a YAML exception here sends the message
        // through the same handler as a syntax error.
        if (!document.IsMap() && !document.IsNull())
            throw YAML::ParserException(document.Mark(), "expected layouts under their paths");
        for (const auto& entry : document) {
            const auto section = sections.find(entry.first.Scalar());
            if (section == sections.end()) {
                add(layouts, entry);
                continue;
            }
            if (!entry.second.IsMap() && !entry.second.IsNull())
                throw YAML::ParserException(entry.first.Mark(), "expected names below " + section->first);
            for (const auto& member : entry.second)
                add(*section->second, member);
        }
    } catch (const YAML::Exception& error) {
        errors.emplace_back(Fault({source.file, error.mark.line + 1, {}}, error.msg).what());
    }
}

std::vector<std::string> split(const std::string& text, char separator)
{
    // One piece exists from the start, so back() is valid before the first separator.
    std::vector<std::string> pieces(1);
    bool quoted = false;
    int depth = 0;
    for (const char letter : text) {
        if (letter == '"')
            quoted = !quoted;
        else if (!quoted && (letter == '(' || letter == ')'))
            depth += letter == '(' ? 1 : -1;

        // Quotes and brackets stay in the pieces: text="a b" w=(1 + 2) cut at spaces gives two.
        if (letter == separator && !quoted && depth == 0)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    std::erase(pieces, "");
    return pieces;
}

} // namespace packer::layout
