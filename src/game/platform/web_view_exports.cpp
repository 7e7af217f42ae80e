// The native methods of the Java class VnWebView.

#include "engine/java/jni_link.h"
#include "game/platform/vn_web_view.h"

using engine::java::toNativeString;
using velorn::VnWebView;

extern "C" {

// Java finds the function by its exported name, in which "_1" stands for an underscore of the
// package name. Renaming the package, class or method on either side breaks the link.
JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_VnWebView_nativeCalledFromJS(JNIEnv* env,
                                                                                                      jobject,
                                                                                                      jlong handle,
                                                                                                      jstring text)
{
    VnWebView::nativeCalledFromJS(handle, toNativeString(*env, text));
}

// Acts on whichever view is current, without comparing the handle as nativeCalledFromJS does.
JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_VnWebView_nativeCalledInfomation(
    JNIEnv* env, jobject, jlong /*handle*/, jstring text)
{
    if (VnWebView* view = VnWebView::current())
        view->handleCalledInfomation(toNativeString(*env, text));
}

// Has to exist even though it is empty: Java throws UnsatisfiedLinkError when it calls a native
// method that it cannot find.
JNIEXPORT void JNICALL
Java_com_calvero_android_1googleplay_ombrydungeon_VnWebView_nativePageFinished(JNIEnv*, jobject, jstring /*address*/)
{
    // Nothing waits for a page.
}

JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_VnWebView_closeWebLayer(JNIEnv*, jobject)
{
    // With no current view the call is dropped.
    if (VnWebView* view = VnWebView::current())
        view->closeWebLayer();
}

JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_VnWebView_keyBackClickedEx(JNIEnv*, jobject)
{
    if (VnWebView* view = VnWebView::current())
        view->keyBackClickedEx();
}

} // extern "C"
