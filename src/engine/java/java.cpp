#include "engine/java/java.h"

#include "engine/base/diagnostics.h"

namespace engine::java {
namespace {

Link* currentLink = nullptr;

bool fits(const Arguments& arguments, std::string_view signature)
{
    std::string parameters = "(";
    for (const Value& argument : arguments)
        parameters += typeCode(argument);
    return signature.starts_with(parameters + ")");
}

} // namespace

void setLink(Link* link)
{
    currentLink = link;
}

Link* link()
{
    return currentLink;
}

std::string_view typeCode(const Value& value)
{
    constexpr std::string_view kCodes[] = {"V", "Z", "I", "J", "F", "D", "Ljava/lang/String;"};
    static_assert(std::size(kCodes) == std::variant_size_v<Value>);
    return kCodes[value.index()];
}

Value callStatic(const Method& method, const Arguments& arguments)
{
    if (currentLink && fits(arguments, method.signature)) {
        if (auto result = currentLink->callStatic(method, arguments))
            return std::move(*result);
    }
    log("Failed to get method id of " + std::string(method.name));
    return {};
}

} // namespace engine::java
