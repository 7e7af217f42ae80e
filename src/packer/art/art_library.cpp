/*
 * Keeps the parsed XML sources alive and settles two things for the drawing code: which definition
 * a name means, and how often an element is repeated with which variables. Sources are added
 * first, which sorts their top-level elements into variables, parts and tables; lookups then
 * prefer the file the request comes from. A repetition nests one scope per loop level over the
 * caller's and hands the innermost to the visitor. Tables are parsed on first use and kept.
 */
#include "packer/art/art_library.h"

#include "packer/art/lettering.h"

#include <algorithm>
#include <cmath>

namespace packer {
namespace {

constexpr double kLongestLoop = 10'000;

int lineAt(const std::string& text, std::ptrdiff_t offset)
{
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

template <typename Rows>
void visitRows(const Rows& rows, const Scope& scope, const ArtLibrary::Visitor& visit)
{
    for (double index = 0; const auto& row : rows) {
        Scope inner(&scope);
        // Starts from 0 for each set of rows, so an inner loop hides the index of the outer one.
        inner.set("index", index++);
        for (const auto& [name, value] : row)
            inner.set(name, value);
        visit(inner);
    }
}

} // namespace

void ArtLibrary::add(const Source& source)
{
    // The nodes kept as definitions point into this document, so it must stay where it is; a list
    // never moves its elements.
    File& file = files_.emplace_back();
    file.source = source;
    // Line ends are left alone so that offsets give true line numbers.
    const auto parsed = file.document.load_string(source.text.c_str(), pugi::parse_default & ~pugi::parse_eol);
    if (!parsed) {
        files_.pop_back();
        throw SourceError(source.at(lineAt(source.text, parsed.offset)), parsed.description());
    }
    for (const pugi::xml_node child : file.document.document_element())
        define(child);
}

void ArtLibrary::define(pugi::xml_node definition)
{
    const std::string kind = definition.name();
    if (kind == "let") {
        for (const pugi::xml_attribute variable : definition.attributes()) {
            if (variables_.find(variable.name()))
                throw SourceError(originOf(definition), std::string(variable.name()) + " is already defined");
            variables_.set(variable.name(), variable.value());
        }
    } else if (kind == "part" || kind == "table") {
        Definitions& definitions = kind == "part" ? parts_ : tables_;
        const std::string name = definition.attribute("name").value();
        // Files may share a name; only a second definition of the same kind within one file is
        // refused. Which of several files is meant is settled in find().
        const auto [first, end] = definitions.equal_range(name);
        if (std::any_of(first, end, [&](const auto& other) { return other.second.root() == definition.root(); }))
            throw SourceError(originOf(definition), "this file already has a " + kind + " '" + name + "'");
        definitions.emplace(name, definition);
    } else if (kind != "picture" && kind != "font") {
        throw SourceError(originOf(definition), "expected let, part, table, picture or font");
    }
}

std::vector<pugi::xml_node> ArtLibrary::roots() const
{
    std::vector<pugi::xml_node> roots;
    for (const File& file : files_)
        roots.push_back(file.document.document_element());
    return roots;
}

Origin ArtLibrary::originOf(pugi::xml_node node) const
{
    for (const File& file : files_)
        if (file.document == node.root())
            return file.source.at(lineAt(file.source.text, node.offset_debug()));
    return {};
}

pugi::xml_node ArtLibrary::findPart(const std::string& name, pugi::xml_node user) const
{
    return find(parts_, name, user);
}

// Tries the user's own file, then one whose root element carries `shared`, then a sole candidate.
// Two unshared files that both define 'leaf' make it ambiguous for a third, which is an error
// rather than a silent choice.
pugi::xml_node ArtLibrary::find(const Definitions& definitions, const std::string& name, pugi::xml_node user) const
{
    const auto [first, end] = definitions.equal_range(name);
    if (first == end)
        return {};
    for (auto candidate = first; candidate != end; ++candidate)
        if (candidate->second.root() == user.root())
            return candidate->second;
    // The kit holds over the others, so that a private part cannot break everyone's pictures by sharing a name.
    for (auto candidate = first; candidate != end; ++candidate)
        if (candidate->second.parent().attribute("shared"))
            return candidate->second;
    if (std::next(first) != end)
        throw std::runtime_error("'" + name + "' is both at " + originOf(first->second).text() + " and at " +
                                 originOf(std::next(first)->second).text());
    return first->second;
}

const ArtLibrary::Rows& ArtLibrary::rowsOf(const std::string& tableName, pugi::xml_node user) const
{
    const pugi::xml_node table = find(tables_, tableName, user);
    if (!table)
        throw std::runtime_error("there is no table '" + tableName + "'");
    return rowsOf(table);
}

// The first line with words names the columns, and each later one must have as many words. The
// reference stays valid while other tables are added, as a map does not move its entries.
const ArtLibrary::Rows& ArtLibrary::rowsOf(pugi::xml_node table) const
{
    if (const auto parsed = parsedTables_.find(table); parsed != parsedTables_.end())
        return parsed->second;

    Rows rows;
    std::vector<std::string> columns;
    Origin origin = originOf(table.first_child());
    for (const std::string& line : splitLines(table.child_value())) {
        const std::vector<std::string> words = splitWords(line);
        if (columns.empty()) {
            columns = words;
        } else if (!words.empty()) {
            if (words.size() != columns.size())
                throw SourceError(origin, "expected " + std::to_string(columns.size()) + " columns");
            Row& row = rows.emplace_back();
            for (std::size_t i = 0; i < words.size(); ++i)
                row.emplace_back(columns[i], words[i]);
        }
        // Blank lines count too, or errors further down would name the wrong line.
        ++origin.line;
    }
    return parsedTables_[table] = std::move(rows);
}

// Takes three forms: "gems" walks a table, "i=1..3" gives i the values 1, 2 and 3, and
// "c=red,blue" gives c each text as it stands, unevaluated. A range whose end lies below its start
// gives no rows.
ArtLibrary::Rows ArtLibrary::rowsOfLoop(const std::string& loop, pugi::xml_node user, const Scope& scope) const
{
    const std::size_t equals = loop.find('=');
    if (equals == std::string::npos)
        return rowsOf(loop, user);

    const std::string name = loop.substr(0, equals);
    const std::string values = loop.substr(equals + 1);
    Rows rows;
    if (const std::size_t dots = values.find(".."); dots != std::string::npos) {
        const double first = toNumber(evaluate(values.substr(0, dots), scope));
        const double last = toNumber(evaluate(values.substr(dots + 2), scope));
        if (last - first > kLongestLoop)
            throw std::runtime_error("the range " + values + " is too long");
        for (int step = 0; first + step <= last; ++step)
            rows.push_back({{name, fromNumber(first + step)}});
        return rows;
    }
    // The `<=` lets an empty last value through: "a," gives "a" and "", and an empty list gives
    // one empty value.
    for (std::size_t start = 0; start <= values.size();) {
        const std::size_t comma = std::min(values.find(',', start), values.size());
        rows.push_back({{name, values.substr(start, comma - start)}});
        start = comma + 1;
    }
    return rows;
}

bool ArtLibrary::isRepetitionAttribute(std::string_view name)
{
    return name == "for" || name == "chars" || name == "with" || name == "if";
}

void ArtLibrary::repeat(pugi::xml_node element, const Scope& scope, const Visitor& visit) const
{
    try {
        // Interpolated once, before the table's rows are visited, so the list of loops cannot
        // depend on them; the bounds of a range are evaluated later and can.
        const auto loops = splitWords(interpolate(element.attribute("for").value(), scope));
        const auto runAll = [&](const Scope& inner) { runLoops(element, loops, 0, inner, visit); };
        if (const pugi::xml_node table = element.child("table"))
            visitRows(rowsOf(table), scope, runAll);
        else
            runAll(scope);
    } catch (const SourceError&) {
        // Visiting an element can repeat its children, so the innermost element has already given
        // its place.
        throw;
    } catch (const std::exception& error) {
        throw SourceError(originOf(element), error.what());
    }
}

void ArtLibrary::runLoops(pugi::xml_node element, const std::vector<std::string>& loops, std::size_t first,
                          const Scope& scope, const Visitor& visit) const
{
    if (first < loops.size()) {
        // The rows are worked out anew under each outer repetition, so "i=1..3 j=1..i" makes 1 + 2
        // + 3 = 6 visits, with j turning fastest.
        visitRows(rowsOfLoop(loops[first], element, scope), scope,
                  [&](const Scope& inner) { runLoops(element, loops, first + 1, inner, visit); });
    } else if (const pugi::xml_attribute chars = element.attribute("chars")) {
        Rows rows;
        for (const std::string& character : splitCharacters(interpolate(chars.value(), scope)))
            rows.push_back({{"ch", character}});
        visitRows(rows, scope, [&](const Scope& inner) { visitIfWanted(element, inner, visit); });
    } else {
        visitIfWanted(element, scope, visit);
    }
}

void ArtLibrary::visitIfWanted(pugi::xml_node element, const Scope& scope, const Visitor& visit) const
{
    Scope inner(&scope);
    // Interpolated in the outer scope, so a second key cannot use a column that the first lookup
    // brings.
    const auto lookups = splitWords(interpolate(element.attribute("with").value(), scope));
    if (lookups.size() % 2 != 0)
        throw std::runtime_error("expected with=\"TABLE KEY\"");
    for (std::size_t i = 0; i < lookups.size(); i += 2) {
        const Rows& rows = rowsOf(lookups[i], element);
        const auto row = std::ranges::find(rows, lookups[i + 1], [](const Row& row) { return row.front().second; });
        if (row == rows.end())
            throw std::runtime_error("the table '" + lookups[i] + "' has no row '" + lookups[i + 1] + "'");
        for (const auto& [name, value] : *row)
            inner.set(name, value);
    }
    // Tested last, so that the condition can use the columns brought in by `with`.
    if (const pugi::xml_attribute condition = element.attribute("if");
        !condition || isTrue(evaluate(condition.value(), inner)))
        visit(inner);
}

} // namespace packer
