#pragma once

#include "engine/java/java.h"

#include <functional>
#include <map>
#include <utility>

namespace host {

/// Java methods, played by C++ functions. It is the engine's Java link for as long as it lives.
///
/// A class has one object at most, so its constructor ("<init>") and its members are defined like static methods.
class JavaClasses final : public engine::java::Link {
public:
    JavaClasses() { engine::java::setLink(this); }
    JavaClasses(const JavaClasses&) = delete;
    JavaClasses& operator=(const JavaClasses&) = delete;
    ~JavaClasses() override { engine::java::setLink(nullptr); }

    /// The method's signature follows from the function's types, which are those of engine::java::Value. Defining a
    /// method again replaces it.
    ///
    ///     classes.define(kDevice, "openUrl", [](const std::string& address) { ... });
    template <class Function>
    void define(std::string_view className, std::string_view name, Function function)
    {
        add(className, name, std::function(std::move(function)));
    }

    std::optional<engine::java::Value> callStatic(const engine::java::Method& method,
                                                  const engine::java::Arguments& arguments) override
    {
        const auto found = methods_.find(keyOf(method));
        return found == methods_.end() ? std::nullopt : std::optional(found->second(arguments));
    }

    std::unique_ptr<engine::java::Instance> construct(const engine::java::Method& constructor,
                                                      const engine::java::Arguments& arguments) override
    {
        return callStatic(constructor, arguments) ? std::make_unique<Object>(*this, constructor.className) : nullptr;
    }

private:
    using Value = engine::java::Value;
    using Arguments = engine::java::Arguments;

    class Object final : public engine::java::Instance {
    public:
        Object(JavaClasses& classes, std::string_view className) : classes_(classes), className_(className) {}

    private:
        bool invoke(std::string_view name, std::string_view signature, const Arguments& arguments) override
        {
            return classes_.callStatic({className_, name, signature}, arguments).has_value();
        }

        JavaClasses& classes_;
        std::string className_;
    };

    static std::string keyOf(const engine::java::Method& method)
    {
        return std::string(method.className).append(".").append(method.name).append(method.signature);
    }

    template <class T>
    static std::string_view codeOf()
    {
        if constexpr (std::is_void_v<T>)
            return engine::java::typeCode({});
        else
            return engine::java::typeCode(std::decay_t<T>());
    }

    template <class Result, class... Parameters, std::size_t... Index>
    static Value invoke(const std::function<Result(Parameters...)>& function,
                        [[maybe_unused]] const Arguments& arguments, std::index_sequence<Index...>)
    {
        if constexpr (std::is_void_v<Result>) {
            function(std::get<std::decay_t<Parameters>>(arguments[Index])...);
            return {};
        } else {
            return function(std::get<std::decay_t<Parameters>>(arguments[Index])...);
        }
    }

    template <class Result, class... Parameters>
    void add(std::string_view className, std::string_view name, std::function<Result(Parameters...)> function)
    {
        std::string signature = "(";
        (signature.append(codeOf<Parameters>()), ...);
        signature.append(")").append(codeOf<Result>());
        methods_[keyOf({className, name, signature})] = [function = std::move(function)](const Arguments& arguments) {
            return invoke(function, arguments, std::index_sequence_for<Parameters...>());
        };
    }

    std::map<std::string, std::function<Value(const Arguments&)>> methods_;
};

} // namespace host
