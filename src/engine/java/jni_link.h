#pragma once

#include "engine/java/java.h"

#include <jni.h>

namespace engine::java {

/// The link to a real Java virtual machine. A call leaves no local reference and no pending exception behind; a method
/// that throws answers nothing.
class JniLink final : public Link {
public:
    explicit JniLink(JavaVM& machine) : machine_(machine) {}

    std::optional<Value> callStatic(const Method& method, const Arguments& arguments) override;
    std::unique_ptr<Instance> construct(const Method& constructor, const Arguments& arguments) override;

private:
    JavaVM& machine_;
};

/// A Java string as UTF-8; empty for null.
std::string toNativeString(JNIEnv& env, jstring text);

/// A new local reference. Bytes that are not UTF-8 become replacement characters.
jstring toJavaString(JNIEnv& env, std::string_view text);

} // namespace engine::java
