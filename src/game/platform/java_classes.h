/*
 * Names the Java classes in the form that JNI lookup takes, with slashes for dots. The exported
 * native functions carry the same package path in their names, so moving the package means
 * changing both.
 */
#pragma once

#include <string_view>

/// The classes of the application's Java side.
namespace velorn::java_class {

inline constexpr std::string_view kActivity = "com/calvero/android_googleplay/ombrydungeon/Velorn";
inline constexpr std::string_view kCharge = "com/calvero/android_googleplay/ombrydungeon/VnCharge";
inline constexpr std::string_view kCrypt = "com/calvero/android_googleplay/ombrydungeon/VnCrypt";
inline constexpr std::string_view kDevice = "com/calvero/android_googleplay/ombrydungeon/VnDevice";
inline constexpr std::string_view kMemoryUsed = "com/calvero/android_googleplay/ombrydungeon/VnMemoryUsed";
inline constexpr std::string_view kTextEditView = "com/calvero/android_googleplay/ombrydungeon/VnTextEditView";
inline constexpr std::string_view kWebView = "com/calvero/android_googleplay/ombrydungeon/VnWebView";

} // namespace velorn::java_class
