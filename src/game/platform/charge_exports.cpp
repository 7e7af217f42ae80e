// The native methods of the Java class VnCharge.

#include "common/settings.h"
#include "engine/java/jni_link.h"
#include "game/platform/vn_charge_controller.h"
#include "game/platform/vn_charge_manager.h"

using engine::java::toJavaString;
using engine::java::toNativeString;
using velorn::VnChargeController;
using velorn::VnChargeManager;

extern "C" {

// JNI finds these functions by name, with the underscore of android_googleplay written as _1.
// Renaming the package, the class or a method on one side alone breaks the link. The strings are
// converted here because env and the jstring references are valid only on this thread and during
// this call.
JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_VnCharge_onSuccess(JNIEnv* env, jobject,
                                                                                            jstring productId,
                                                                                            jstring purchaseData,
                                                                                            jstring signature)
{
    VnChargeController::onSuccess(toNativeString(*env, productId), toNativeString(*env, purchaseData),
                                  toNativeString(*env, signature));
}

// Carries no product, so the controller learns only that a purchase was cancelled.
JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_VnCharge_onCancel(JNIEnv*, jobject)
{
    VnChargeController::onCancel();
}

JNIEXPORT jstring JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_VnCharge_getBase64Key(JNIEnv* env, jobject)
{
    return toJavaString(*env, common::settings::kStorePublicKey);
}

// Gives the Java side null when the manager has no product at this index, so the caller has to be
// ready for that.
JNIEXPORT jstring JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_VnCharge_getSkuName(JNIEnv* env, jobject,
                                                                                                jint index)
{
    const auto* product = VnChargeManager::getInstance().product(index);
    return product ? toJavaString(*env, product->productId) : nullptr;
}

// Asks the same manager that answers getSkuName, at the time of the call.
JNIEXPORT jint JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_VnCharge_getProductCount(JNIEnv*, jobject)
{
    return VnChargeManager::getInstance().productCount();
}

// The Java side gets the number from the controller's constant, so a change there needs no second
// copy kept in step.
JNIEXPORT jint JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_VnCharge_getRequestId(JNIEnv*, jobject)
{
    return VnChargeController::kRequestId;
}

// The price arrives as a whole number, without a currency or a fraction.
JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_VnCharge_changePrice(JNIEnv* env, jobject,
                                                                                              jstring productId,
                                                                                              jint price)
{
    VnChargeManager::getInstance().changePrice(toNativeString(*env, productId), price);
}

} // extern "C"
