/*
 * Holds nothing in memory: get() and set() each parse the file afresh, and set() then rewrites it
 * whole.
 */
#include "engine/io/settings_store.h"

#include "engine/io/files.h"

#include <pugixml.hpp>

#include <sstream>

namespace engine::settings_store {
namespace {

std::string path()
{
    return Files::instance().writablePath() + "/settings.xml";
}

/// A missing or damaged file counts as an empty one.
pugi::xml_node loadSettings(pugi::xml_document& document)
{
    // The returned node is a handle into the caller's `document`, which must outlive it.
    if (document.load_file(path().c_str()) && document.child("settings"))
        return document.child("settings");
    document.reset();
    return document.append_child("settings");
}

pugi::xml_node findEntry(pugi::xml_node settings, std::string_view key)
{
    return settings.find_child_by_attribute("entry", "key", std::string(key).c_str());
}

} // namespace

std::string get(std::string_view key)
{
    pugi::xml_document document;
    // pugixml lets calls on null handles through, so a missing entry or attribute ends as an empty
    // text.
    return findEntry(loadSettings(document), key).attribute("value").value();
}

bool set(std::string_view key, std::string_view text)
{
    pugi::xml_document document;
    pugi::xml_node settings = loadSettings(document);
    // Removing the old entry first keeps one per key; with none present, this does nothing.
    settings.remove_child(findEntry(settings, key));
    pugi::xml_node entry = settings.append_child("entry");
    entry.append_attribute("key") = std::string(key).c_str();
    entry.append_attribute("value") = std::string(text).c_str();

    std::ostringstream stream;
    document.save(stream);
    return writeBytesAtomically(path(), stream.str());
}

} // namespace engine::settings_store
