#include "engine/java/jni_link.h"

#include <utf8.h>

namespace engine::java {
namespace {

/// Deletes every local reference that was made during its life.
class LocalFrame {
public:
    LocalFrame(JNIEnv& env, std::size_t capacity)
        : env_(env), open_(env.PushLocalFrame(static_cast<jint>(capacity)) == JNI_OK)
    {
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame()
    {
        if (open_)
            env_.PopLocalFrame(nullptr);
    }

private:
    JNIEnv& env_;
    bool open_;
};

/// Whether the last call threw. Nothing may be called while an exception is pending, so it is dropped.
bool caught(JNIEnv& env)
{
    const bool pending = env.ExceptionCheck();
    env.ExceptionClear();
    return pending;
}

struct ToJava {
    JNIEnv& env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& value) const { return {.l = toJavaString(env, value)}; }
};

Value invoke(JNIEnv& env, jclass owner, jmethodID method, char resultCode, const jvalue* arguments)
{
    switch (resultCode) {
    case 'Z': return env.CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
    case 'I': return env.CallStaticIntMethodA(owner, method, arguments);
    case 'J': return static_cast<std::int64_t>(env.CallStaticLongMethodA(owner, method, arguments));
    case 'F': return env.CallStaticFloatMethodA(owner, method, arguments);
    case 'D': return env.CallStaticDoubleMethodA(owner, method, arguments);
    case 'L': {
        const auto text = static_cast<jstring>(env.CallStaticObjectMethodA(owner, method, arguments));
        return env.ExceptionCheck() ? Value() : Value(toNativeString(env, text));
    }
    default: env.CallStaticVoidMethodA(owner, method, arguments); return {};
    }
}

} // namespace

std::optional<Value> JniLink::callStatic(const Method& method, const Arguments& arguments)
{
    void* attached = nullptr;
    if (machine_.GetEnv(&attached, JNI_VERSION_1_6) != JNI_OK)
        return std::nullopt;
    JNIEnv& env = *static_cast<JNIEnv*>(attached);

    // The class and the result need a reference each.
    const LocalFrame frame(env, arguments.size() + 2);
    if (caught(env))
        return std::nullopt;
    const jclass owner = env.FindClass(std::string(method.className).c_str());
    if (caught(env))
        return std::nullopt;
    const std::string signature(method.signature);
    const jmethodID id = env.GetStaticMethodID(owner, std::string(method.name).c_str(), signature.c_str());
    if (caught(env))
        return std::nullopt;

    std::vector<jvalue> values;
    for (const Value& argument : arguments) {
        values.push_back(std::visit(ToJava{env}, argument));
        if (caught(env))
            return Value();
    }
    Value result = invoke(env, owner, id, signature[signature.find(')') + 1], values.data());
    return caught(env) ? Value() : std::move(result);
}

// Texts cross as UTF-16: the "UTF" calls of JNI use a modified encoding, which garbles emoji.

std::string toNativeString(JNIEnv& env, jstring text)
{
    if (!text)
        return {};
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::string bytes;
    try {
        utf8::utf16to8(units.begin(), units.end(), std::back_inserter(bytes));
    } catch (const utf8::exception&) {
        // Half a surrogate pair, as a length limit leaves it: keep what came before.
    }
    return bytes;
}

jstring toJavaString(JNIEnv& env, std::string_view text)
{
    std::string valid;
    try {
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    } catch (const utf8::exception&) {
        // The text ends inside a character: keep what came before.
    }
    std::vector<jchar> units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

} // namespace engine::java
