// The native methods of the Java class VnTextEditView.

#include "engine/java/jni_link.h"
#include "game/platform/text_editor.h"

namespace ted = velorn::ted;
using engine::java::toJavaString;
using engine::java::toNativeString;

extern "C" {

// Takes the text as a Java string, which is converted before it is passed on.
JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_VnTextEditView_endEditText(JNIEnv* env,
                                                                                                    jobject,
                                                                                                    jstring text)
{
    ted::endEditText(toNativeString(*env, text));
}

// Takes the text as raw bytes, which are passed on unconverted. A null array counts as an empty
// text, the same result as a cancel.
JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_VnTextEditView_endEditTextFromByte(
    JNIEnv* env, jobject, jbyteArray bytes)
{
    std::string text(bytes ? env->GetArrayLength(bytes) : 0, '\0');
    // GetByteArrayRegion must not be given a null array. The string already has the array's
    // length, so three bytes fill exactly three characters in place.
    if (bytes)
        env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    ted::endEditText(std::move(text));
}

JNIEXPORT jstring JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_VnTextEditView_getMaxLengthText(JNIEnv* env,
                                                                                                            jobject)
{
    return toJavaString(*env, ted::getMaxLengthText());
}

} // extern "C"
