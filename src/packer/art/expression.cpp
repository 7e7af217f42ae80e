/*
 * Works out the expressions written in art sources and the texts and paints that contain them.
 * interpolate() cuts out each {part} and hands it to evaluate(), which runs a Parser that computes
 * while it reads and looks names up through the chain of scopes. Calls go out to callFunction(),
 * whose colour arguments come back in through resolvePaint(). Values travel between steps as text,
 * so each arithmetic step parses its inputs with toNumber() and rounds its result with
 * fromNumber().
 */
#include "packer/art/expression.h"

#include "packer/art/functions.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace packer {
namespace {

// The whole text must be a number: "12px", " 12" and "" give nothing. "inf" and "nan" do parse,
// which is why toNumber() tests for them separately.
std::optional<double> parseNumber(std::string_view text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string fromTruth(bool truth)
{
    return truth ? "1" : "0";
}

// "1.0" equals "1" because both parse to the same number. The middle test matters: two texts that
// are not numbers both give an empty optional, so without it "red" would equal "blue".
bool areEqual(const std::string& a, const std::string& b)
{
    return a == b || (parseNumber(a) && parseNumber(a) == parseNumber(b));
}

using V = const std::string&;

// A higher binding holds its operands tighter. Both operands are worked out before `apply` runs,
// so "or" and "and" do not skip their right side: a fault there throws even when the left side
// decides.
struct Operator {
    std::string_view symbol;
    int binding;
    std::string (*apply)(V, V);
};

// A symbol stands ahead of those that it begins with.
constexpr Operator kOperators[] = {
    {"or ", 1, [](V a, V b) { return isTrue(a) ? a : b; }},
    {"and ", 2, [](V a, V b) { return isTrue(a) ? b : a; }},
    {"==", 3, [](V a, V b) { return fromTruth(areEqual(a, b)); }},
    {"!=", 3, [](V a, V b) { return fromTruth(!areEqual(a, b)); }},
    {"<=", 3, [](V a, V b) { return fromTruth(toNumber(a) <= toNumber(b)); }},
    {">=", 3, [](V a, V b) { return fromTruth(toNumber(a) >= toNumber(b)); }},
    {"<", 3, [](V a, V b) { return fromTruth(toNumber(a) < toNumber(b)); }},
    {">", 3, [](V a, V b) { return fromTruth(toNumber(a) > toNumber(b)); }},
    {"+", 4, [](V a, V b) { return fromNumber(toNumber(a) + toNumber(b)); }},
    {"-", 4, [](V a, V b) { return fromNumber(toNumber(a) - toNumber(b)); }},
    {"*", 5, [](V a, V b) { return fromNumber(toNumber(a) * toNumber(b)); }},
    {"/", 5, [](V a, V b) { return fromNumber(toNumber(a) / toNumber(b)); }},
    {"%", 5, [](V a, V b) { return fromNumber(std::fmod(toNumber(a), toNumber(b))); }},
};

/// Evaluates as it reads.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : whole_(text), rest_(text), scope_(scope) {}

    // Both branches are read and evaluated, since reading is the only way past them; the condition
    // just picks one. A fault in the branch that is not picked still throws.
    std::string expression()
    {
        std::string value = operation(1);
        if (!take("?"))
            return value;
        const std::string ifTrue = expression();
        expect(":");
        const std::string ifFalse = expression();
        return isTrue(value) ? ifTrue : ifFalse;
    }

    // Only the outermost level may have a width, after expression() has used up the colons that
    // belong to a "?". With n = 7.9, "n:03" floors to "7", reads width 3 and gives "007".
    std::string paddedExpression()
    {
        std::string value = expression();
        if (!take(":"))
            return value;
        const bool zeros = rest_.starts_with('0');
        const auto width = static_cast<std::size_t>(std::abs(toNumber(word())));
        const std::string whole = fromNumber(std::floor(toNumber(value)));
        // The min() keeps the unsigned subtraction from wrapping when the number is longer than
        // the width; it then stays whole.
        return std::string(width - std::min(width, whole.size()), zeros ? '0' : ' ') + whole;
    }

    void expectEnd()
    {
        // An empty symbol matches anywhere, so this only skips trailing spaces.
        take("");
        if (!rest_.empty())
            fail("cannot read '" + std::string(rest_) + "'");
    }

private:
    // The right operand accepts only tighter operators, which makes equal ones group from the
    // left. In "8 - 3 - 2" the inner call reads 3 and leaves the second "-" to this loop: 5, then
    // 3. In "2 + 3 * 4" the inner call takes all of "3 * 4".
    std::string operation(int weakestBinding)
    {
        std::string value = operand();
        while (const Operator* next = takeOperator(weakestBinding))
            value = next->apply(value, operation(next->binding + 1));
        return value;
    }

    // An operator that binds too weakly stays unread, for the loop of a caller further out.
    const Operator* takeOperator(int weakestBinding)
    {
        for (const Operator& candidate : kOperators)
            if (candidate.binding >= weakestBinding && take(candidate.symbol))
                return &candidate;
        return nullptr;
    }

    std::string operand()
    {
        if (take("-"))
            return fromNumber(-toNumber(operand()));
        if (take("!"))
            return fromTruth(!isTrue(operand()));
        if (take("#"))
            return "#" + word();
        if (take("(")) {
            const std::string value = expression();
            expect(")");
            return value;
        }
        if (take("'")) {
            // Without a closing quote this takes all that is left, and expect() then throws. There
            // is no escape for a quote inside the text.
            const std::string text(rest_.substr(0, rest_.find('\'')));
            rest_.remove_prefix(text.size());
            expect("'");
            return text;
        }

        // word() does not skip spaces itself; the failed take() calls above have already done so.
        // It throws rather than return an empty text, so name[0] exists.
        const std::string name = word();
        // Whatever does not begin with a letter must be a number, and is normalised on the way:
        // "007" becomes "7".
        if (!std::isalpha(static_cast<unsigned char>(name[0])))
            return fromNumber(toNumber(name));
        if (take("("))
            return callFunction(name, arguments(), scope_);
        if (const std::string* value = scope_.find(name))
            return *value;
        fail("nothing is called '" + name + "'");
    }

    // At least one argument is read, so "f()" fails in word() with a missing value.
    std::vector<std::string> arguments()
    {
        std::vector<std::string> values;
        do
            values.push_back(expression());
        while (take(","));
        expect(")");
        return values;
    }

    std::string word()
    {
        std::string text;
        for (const char c : rest_) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.')
                break;
            text += c;
        }
        if (text.empty())
            fail("a value is missing");
        rest_.remove_prefix(text.size());
        return text;
    }

    // Skips spaces even when the symbol does not follow. The min() covers a rest of nothing but
    // spaces, where the search returns npos.
    bool take(std::string_view symbol)
    {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        if (!rest_.starts_with(symbol))
            return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    void expect(const std::string& symbol)
    {
        if (!take(symbol))
            fail("a " + symbol + " is missing");
    }

    [[noreturn]] void fail(const std::string& message) const
    {
        throw std::runtime_error(message + " in {" + std::string(whole_) + "}");
    }

    std::string_view whole_;
    std::string_view rest_;
    const Scope& scope_;
};

// For an empty text the subtraction wraps, but starts_with() is then false and `digits` goes
// unused.
bool isColor(std::string_view text)
{
    const std::size_t digits = text.size() - 1;
    return text.starts_with('#') && (digits == 3 || digits == 4 || digits == 6 || digits == 8) &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

bool isGradient(std::string_view text)
{
    const std::size_t kindLength = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    return kindLength != std::string_view::npos && text.substr(kindLength).starts_with(" #");
}

} // namespace

void Scope::set(const std::string& name, double value)
{
    set(name, fromNumber(value));
}

// An inner variable hides an outer one of the same name. `outer_` is a plain pointer, so the
// enclosing scope must outlive this one.
const std::string* Scope::find(std::string_view name) const
{
    if (const auto found = values_.find(name); found != values_.end())
        return &found->second;
    return outer_ ? outer_->find(name) : nullptr;
}

std::string evaluate(std::string_view expression, const Scope& scope)
{
    Parser parser(expression, scope);
    const std::string value = parser.paddedExpression();
    parser.expectEnd();
    return value;
}

// The first } ends an expression, so braces do not nest, and a value put in is not searched for
// braces again. "{w}x{h}" with 40 and 30 gives "40x30".
std::string interpolate(std::string_view text, const Scope& scope)
{
    std::string result;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw std::runtime_error("a } is missing in '" + std::string(text) + "'");
        result.append(text.substr(0, open)).append(evaluate(text.substr(open + 1, close - open - 1), scope));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

std::string resolvePaint(std::string paint, const Scope& scope)
{
    // Counted across calls, because a colour function resolves its arguments: face="dark(face)" must not go on for
    // ever.
    constexpr int kDeepest = 16;
    thread_local int depth = 0;
    // The destructor lowers the count when an exception passes through as well; otherwise each
    // failure would leave less depth to later calls on the thread.
    struct Descent {
        Descent() { ++depth; }
        ~Descent() { --depth; }
    } descent;

    // Tested ahead of the depth, so a finished paint is accepted at any level. "none" has to stop
    // here too, or it would be looked up as a variable.
    if (isColor(paint) || isGradient(paint) || paint == "none" || paint.starts_with("url("))
        return paint;
    if (depth > kDeepest)
        throw std::runtime_error("'" + paint + "' is not a colour");
    return resolvePaint(evaluate(paint, scope), scope);
}

double toNumber(const std::string& value)
{
    if (const auto number = parseNumber(value); number && std::isfinite(*number))
        return *number;
    throw std::runtime_error("'" + value + "' is not a number");
}

// Keeps five decimals, so 1 / 3 is "0.33333" and three times that is "0.99999". Fixed notation
// avoids exponents such as "1e-06", which word() would break off at the minus.
std::string fromNumber(double number)
{
    constexpr double kSteps = 1e5;
    std::array<char, 32> text{};
    // Adding zero turns -0 into 0.
    const double rounded = std::round(number * kSteps) / kSteps + 0.0;
    const auto [end, error] = std::to_chars(text.begin(), text.end(), rounded, std::chars_format::fixed);
    // to_chars() writes infinity and nan without an error, so the input is tested itself. This is
    // where a division by zero is caught.
    if (error != std::errc() || !std::isfinite(number))
        throw std::runtime_error("a result is too large, or not a number");
    return {text.data(), end};
}

// Compares text, which works for results because fromNumber() writes a zero as "0".
bool isTrue(const std::string& value)
{
    return !value.empty() && value != "0" && value != "-";
}

} // namespace packer
