/*
 * Checks arguments against a JNI signature before handing a call to the installed link. A
 * mismatch, an absent link and a lookup that the link cannot answer are all logged the same way.
 */
#include "engine/java/java.h"

#include "engine/base/diagnostics.h"

namespace engine::java {
namespace {

Link* currentLink = nullptr;

// An int and a string build "(ILjava/lang/String;)", which "(ILjava/lang/String;)V" starts with.
// The closing bracket rules out signatures with further parameters; the return type is not
// checked.
bool fits(const Arguments& arguments, std::string_view signature)
{
    std::string parameters = "(";
    for (const Value& argument : arguments)
        parameters += typeCode(argument);
    return signature.starts_with(parameters + ")");
}

void logFailedLookup(std::string_view name)
{
    log("Failed to get method id of " + std::string(name));
}

} // namespace

void Instance::call(std::string_view name, std::string_view signature, const Arguments& arguments)
{
    if (!fits(arguments, signature) || !invoke(name, signature, arguments))
        logFailedLookup(name);
}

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
    // Must follow the order of the alternatives in Value, since index() selects the code. The
    // assertion catches a differing count, not a changed order.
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
    logFailedLookup(method.name);
    return {};
}

std::unique_ptr<Instance> construct(std::string_view className, std::string_view signature, const Arguments& arguments)
{
    if (currentLink && fits(arguments, signature)) {
        if (auto instance = currentLink->construct({className, kConstructor, signature}, arguments))
            return instance;
    }
    logFailedLookup(kConstructor);
    return nullptr;
}

} // namespace engine::java
