#pragma once

#include <nlohmann/json.hpp>

namespace server {

using Json = nlohmann::json;

/// The game sends an empty list or dictionary as an empty string.
inline bool isEmptyText(const Json& value)
{
    return value.is_string() && value.get_ref<const std::string&>().empty();
}

namespace detail {

struct FieldWriter {
    Json& json;

    template <typename T>
    void operator()(const char* key, const T& value) const
    {
        json[key] = value;
    }
};

struct FieldReader {
    const Json& json;

    /// A field that is newer than the stored record keeps its default.
    template <typename T>
    void operator()(const char* key, T& value) const
    {
        if (const auto found = json.find(key); found != json.end())
            value = found->template get<T>();
    }
};

} // namespace detail

/// A struct that lists its fields once, and so converts to and from `Json`:
///
///     void fields(auto field) { field("id", id); field("title", title); }
template <typename T>
concept Record = requires(T record, detail::FieldWriter writer)
{
    record.fields(writer);
};

/// The body of an answer that has nothing to tell.
inline Json emptyBody()
{
    return Json::object();
}

} // namespace server

template <server::Record T>
struct nlohmann::adl_serializer<T, void> {
    static void to_json(server::Json& json, const T& record)
    {
        json = server::Json::object();
        // The one list serves both directions, so it cannot be const. The writer changes nothing.
        const_cast<T&>(record).fields(server::detail::FieldWriter{json});
    }

    static void from_json(const server::Json& json, T& record) { record.fields(server::detail::FieldReader{json}); }
};
