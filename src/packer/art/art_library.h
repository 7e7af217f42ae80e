#pragma once

#include "packer/art/expression.h"
#include "packer/source.h"

#include <pugixml.hpp>

#include <list>

namespace packer {

/// The parsed art sources, and what they share: variables, parts and tables.
class ArtLibrary {
public:
    using Visitor = std::function<void(const Scope&)>;

    /// Parses a source and takes in its definitions. Throws SourceError.
    void add(const Source& source);

    /// The root elements of the sources that were added.
    std::vector<pugi::xml_node> roots() const;
    const Scope& variables() const { return variables_; }
    Origin originOf(pugi::xml_node node) const;

    /// The part of that name in the file of `user`, or else the only one anywhere; empty when there is none.
    pugi::xml_node findPart(const std::string& name, pugi::xml_node user) const;

    /// Calls `visit` once for each repetition that the element asks for with `for`, `chars`, `with`, `if` and an
    /// unnamed table. Whatever is thrown meanwhile comes out as a SourceError, at the element unless it had a place
    /// already.
    void repeat(pugi::xml_node element, const Scope& scope, const Visitor& visit) const;
    static bool isRepetitionAttribute(std::string_view name);

private:
    struct File {
        Source source;
        pugi::xml_document document;
    };
    using Definitions = std::multimap<std::string, pugi::xml_node>;
    using Row = std::vector<std::pair<std::string, std::string>>;
    using Rows = std::vector<Row>;

    void define(pugi::xml_node definition);
    pugi::xml_node find(const Definitions& definitions, const std::string& name, pugi::xml_node user) const;
    const Rows& rowsOf(const std::string& tableName, pugi::xml_node user) const;
    const Rows& rowsOf(pugi::xml_node table) const;
    Rows rowsOfLoop(const std::string& loop, pugi::xml_node user, const Scope& scope) const;
    void runLoops(pugi::xml_node element, const std::vector<std::string>& loops, std::size_t first, const Scope& scope,
                  const Visitor& visit) const;
    void visitIfWanted(pugi::xml_node element, const Scope& scope, const Visitor& visit) const;

    std::list<File> files_;
    Scope variables_;
    Definitions parts_;
    Definitions tables_;
    mutable std::map<pugi::xml_node, Rows> parsedTables_;
};

} // namespace packer
