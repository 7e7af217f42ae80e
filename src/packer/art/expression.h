#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace packer {

/// The variables that a piece of a drawing sees: its own, and those of whatever encloses or uses it. Every value is a
/// text, which arithmetic reads as a number.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    void set(const std::string& name, double value);
    const std::string* find(std::string_view name) const;

private:
    const Scope* outer_;
    std::map<std::string, std::string, std::less<>> values_;
};

// Each of these throws std::runtime_error for a faulty expression.

std::string evaluate(std::string_view expression, const Scope& scope);

/// Replaces each {expression} of a text by its value; {n:03} pads a number with zeros.
std::string interpolate(std::string_view text, const Scope& scope);

/// Follows names and expressions until it comes to "#RRGGBB", "#RRGGBBAA", "none", "url(#id)", or a gradient, which is
/// its kind and its colours: "down #RRGGBB #RRGGBB".
std::string resolvePaint(std::string paint, const Scope& scope);

double toNumber(const std::string& value);
std::string fromNumber(double number);
/// Everything but "", "0" and "-".
bool isTrue(const std::string& value);

} // namespace packer
