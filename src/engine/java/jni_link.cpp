#include "engine/java/jni_link.h"

#include "engine/base/diagnostics.h"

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

/// The current thread's environment, after attaching the thread if need be.
JNIEnv* environmentOf(JavaVM& machine)
{
    void* env = nullptr;
    if (machine.GetEnv(&env, JNI_VERSION_1_6) == JNI_OK)
        return static_cast<JNIEnv*>(env);
    log("Failed to get the environment using GetEnv()");
    if (machine.AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK)
        return static_cast<JNIEnv*>(env);
    log("Failed to get the environment using AttachCurrentThread()");
    return nullptr;
}

/// A method that has been looked up, with its arguments made ready.
struct Call {
    JNIEnv& env;
    jclass owner;
    jmethodID method;
    const jvalue* arguments;
};

enum class MethodKind { Static, Member };

/// Looks the method up, in the class of `object` if there is one, and hands it to `perform`. Answers an empty Result
/// when the lookup fails.
template <class Result, class Perform>
Result withMethod(JavaVM& machine, const Method& method, MethodKind kind, jobject object, const Arguments& arguments,
                  Perform perform)
{
    JNIEnv* attached = environmentOf(machine);
    if (!attached)
        return {};
    JNIEnv& env = *attached;

    // The class and the result need a reference each.
    const LocalFrame frame(env, arguments.size() + 2);
    if (caught(env))
        return {};
    const jclass owner = object ? env.GetObjectClass(object) : env.FindClass(std::string(method.className).c_str());
    if (caught(env))
        return {};
    const std::string name(method.name);
    const std::string signature(method.signature);
    const jmethodID id = kind == MethodKind::Static ? env.GetStaticMethodID(owner, name.c_str(), signature.c_str())
                                                    : env.GetMethodID(owner, name.c_str(), signature.c_str());
    if (caught(env))
        return {};

    std::vector<jvalue> values;
    for (const Value& argument : arguments) {
        values.push_back(std::visit(ToJava{env}, argument));
        if (caught(env))
            return {};
    }
    return perform(Call{env, owner, id, values.data()});
}

class JniInstance final : public Instance {
public:
    /// Takes over a global reference.
    JniInstance(JavaVM& machine, jobject object) : machine_(machine), object_(object) {}
    JniInstance(const JniInstance&) = delete;
    JniInstance& operator=(const JniInstance&) = delete;
    ~JniInstance() override
    {
        if (JNIEnv* env = environmentOf(machine_))
            env->DeleteGlobalRef(object_);
    }

private:
    bool invoke(std::string_view name, std::string_view signature, const Arguments& arguments) override
    {
        const auto perform = [this](const Call& call) {
            call.env.CallVoidMethodA(object_, call.method, call.arguments);
            caught(call.env);
            return true;
        };
        return withMethod<bool>(machine_, {{}, name, signature}, MethodKind::Member, object_, arguments, perform);
    }

    JavaVM& machine_;
    jobject object_;
};

} // namespace

std::optional<Value> JniLink::callStatic(const Method& method, const Arguments& arguments)
{
    const char resultCode = method.signature[method.signature.find(')') + 1];
    const auto perform = [resultCode](const Call& call) {
        Value result = invoke(call.env, call.owner, call.method, resultCode, call.arguments);
        return caught(call.env) ? Value() : std::move(result);
    };
    return withMethod<std::optional<Value>>(machine_, method, MethodKind::Static, nullptr, arguments, perform);
}

std::unique_ptr<Instance> JniLink::construct(const Method& constructor, const Arguments& arguments)
{
    using Result = std::unique_ptr<Instance>;
    const auto perform = [this](const Call& call) -> Result {
        const jobject local = call.env.NewObjectA(call.owner, call.method, call.arguments);
        const jobject global = caught(call.env) ? nullptr : call.env.NewGlobalRef(local);
        return global ? std::make_unique<JniInstance>(machine_, global) : nullptr;
    };
    return withMethod<Result>(machine_, constructor, MethodKind::Member, nullptr, arguments, perform);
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
    } catch (const utf8::invalid_utf16&) { // NOLINT(bugprone-empty-catch): the characters before it are kept
        // Half a surrogate pair, as a length limit leaves it: keep what came before.
    }
    return bytes;
}

jstring toJavaString(JNIEnv& env, std::string_view text)
{
    // A text cut inside a character ends in a replacement mark.
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::vector<jchar> units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

} // namespace engine::java
