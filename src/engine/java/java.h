#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Calls to the application's Java side. Main thread only.
namespace engine::java {

/// What crosses the link: void, boolean, int, long, float, double or a String as UTF-8.
using Value = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;
using Arguments = std::vector<Value>;

struct Method {
    std::string_view className; ///< With slashes: "java/lang/System".
    std::string_view name;
    std::string_view signature; ///< "(ILjava/lang/String;)V"
};

/// A Java object, held for as long as this lives. It must not outlive the link that made it.
class Instance {
public:
    virtual ~Instance() = default;

    /// Calls a method that answers nothing. Logs when it cannot be found or the arguments do not fit its signature.
    void call(std::string_view name, std::string_view signature, const Arguments& arguments);

private:
    /// False when there is no such method.
    virtual bool invoke(std::string_view name, std::string_view signature, const Arguments& arguments) = 0;
};

inline constexpr std::string_view kConstructor = "<init>";

/// What answers the calls: a Java virtual machine (JniLink), or a host that plays its role.
class Link {
public:
    virtual ~Link() = default;

    /// None when there is no such method. The arguments are known to fit the signature.
    virtual std::optional<Value> callStatic(const Method& method, const Arguments& arguments) = 0;
    /// None when there is no such constructor, or when it fails.
    virtual std::unique_ptr<Instance> construct(const Method& /*constructor*/, const Arguments& /*arguments*/)
    {
        return nullptr;
    }
};

/// The link is not owned. Without one, every lookup fails.
void setLink(Link* link);
Link* link();

/// How a signature writes the type of this value: "I", "Ljava/lang/String;".
std::string_view typeCode(const Value& value);

/// Logs and answers a void value when the method cannot be found or the arguments do not fit its signature.
Value callStatic(const Method& method, const Arguments& arguments);

/// A new object of the class. Logs and answers none when it cannot be made.
std::unique_ptr<Instance> construct(std::string_view className, std::string_view signature, const Arguments& arguments);

/// callStatic() with plain values. A failed call answers an empty text, false or 0.
///
///     java::call<std::string>({kDeviceClass, "getUUID", "()Ljava/lang/String;"});
template <class Result = void, class... Args>
Result call(const Method& method, const Args&... arguments)
{
    [[maybe_unused]] const auto toValue = []<class T>(const T& argument) {
        if constexpr (std::is_convertible_v<T, std::string_view>)
            return Value(std::string(argument));
        else
            return Value(argument);
    };
    [[maybe_unused]] Value result = callStatic(method, {toValue(arguments)...});
    if constexpr (!std::is_void_v<Result>)
        return std::holds_alternative<Result>(result) ? std::get<Result>(std::move(result)) : Result();
}

} // namespace engine::java
