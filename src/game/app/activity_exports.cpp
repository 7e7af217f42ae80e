// What a Java virtual machine finds when it loads the game as a library: the link back to it, and the activity's
// native methods under their standard names.

#include "engine/java/jni_link.h"
#include "game/app/activity.h"

namespace activity = velorn::activity;
using engine::java::toJavaString;
using engine::java::toNativeString;

extern "C" {

// Connects the Java virtual machine to the activity functions. The machine calls JNI_OnLoad when
// it loads the library, which registers the link and answers with the JNI version the library
// needs; the other exports convert their strings where they have any and forward the call. The
// link is static because setLink() is given its address, which must outlive this function.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/)
{
    static engine::java::JniLink link(*machine);
    engine::java::setLink(&link);
    return JNI_VERSION_1_6;
}

// The machine finds an export by its name, built from package, class and method, so a rename on
// either side breaks the call. In such names "_1" stands for an underscore, so
// "android_1googleplay" is the package part "android_googleplay".
JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_Velorn_setDeviceToken(JNIEnv* env, jobject,
                                                                                               jstring text)
{
    activity::setDeviceToken(toNativeString(*env, text));
}

JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_Velorn_openDialogMessage(JNIEnv* env, jobject,
                                                                                                  jstring text)
{
    // The env passed in belongs to the calling thread, so it is used for the conversion right here
    // and not kept.
    activity::openDialogMessage(toNativeString(*env, text));
}

JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_Velorn_applicationDidEnterBackground(JNIEnv*,
                                                                                                              jobject)
{
    activity::applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_Velorn_applicationWillEnterForeground(JNIEnv*,
                                                                                                               jobject)
{
    activity::applicationWillEnterForeground();
}

JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_Velorn_pauseAllSounds(JNIEnv*, jobject)
{
    activity::pauseAllSounds();
}

JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_Velorn_resumeAllSounds(JNIEnv*, jobject)
{
    activity::resumeAllSounds();
}

JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_Velorn_pauseGame(JNIEnv*, jobject)
{
    activity::pauseGame();
}

JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_Velorn_resumeGame(JNIEnv*, jobject)
{
    activity::resumeGame();
}

JNIEXPORT jboolean JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_Velorn_isDistribution(JNIEnv*, jobject)
{
    // The bool converts to a jboolean of 1, which is JNI_TRUE.
    return activity::isDistribution();
}

JNIEXPORT jstring JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_Velorn_getPromoAppId(JNIEnv* env, jobject)
{
    return toJavaString(*env, activity::getPromoAppId());
}

} // extern "C"
