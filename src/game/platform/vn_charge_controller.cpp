/*
 * Carries purchases between the game and the Java charge class. purchase() asks Java to buy,
 * onSuccess() hands the receipt to the current scene's controller for verification, and
 * finishTransactionWithId() finishes the purchase in Java and then tells the listener.
 */
#include "game/platform/vn_charge_controller.h"

#include "engine/java/java.h"
#include "game/framework/vn_scene_controller.h"
#include "game/framework/vn_scene_manager.h"
#include "game/platform/java_classes.h"
#include "game/platform/vn_charge_delegate.h"
#include "game/platform/vn_charge_manager.h"

namespace velorn {
namespace {

using engine::java::call;
using java_class::kCharge;

// Not owned: setDelegate(nullptr) must come before the delegate is destroyed.
VnChargeDelegate* listener = nullptr;

void purchaseForItemIdJni(std::string_view productId)
{
    call({kCharge, "purchaseForItemId", "(Ljava/lang/String;)V"}, productId);
}

void finishTransactionJni(std::string_view purchaseData)
{
    call({kCharge, "finishTransactionJNI", "(Ljava/lang/String;)V"}, purchaseData);
}

void consumePurchaseJni()
{
    // Java finds the method by this exact spelling at run time, so a rename must be made on both
    // sides.
    call({kCharge, "consumePurchace", "()V"});
}

} // namespace

void VnChargeController::purchase(int index)
{
    if (const VnChargeProductInfo* product = VnChargeManager::getInstance().product(index))
        purchaseForItemIdJni(product->productId);
}

void VnChargeController::setDelegate(VnChargeDelegate* delegate)
{
    listener = delegate;
    treateStayingTransaction();
}

void VnChargeController::treateStayingTransaction()
{
    consumePurchaseJni();
}

void VnChargeController::onSuccess(std::string_view productId, std::string_view purchaseData,
                                   std::string_view signature)
{
    // An unknown product is verified all the same: the server goes by the receipt.
    VnChargeManager& manager = VnChargeManager::getInstance();
    // With 5 products, an unknown id is stored as row 5. When no scene controller is current, the
    // row is still stored but no verification is requested.
    manager.deliveredRow = manager.findRow(productId).value_or(manager.productCount());
    if (VnSceneController* controller = VnSceneManager::getInstance().currentController())
        controller->verifyReciept(manager.deliveredRow, purchaseData, signature);
}

void VnChargeController::finishTransactionWithId(std::string_view transactionId)
{
    finishTransactionJni(transactionId);
    finishSession(transactionId);
}

void VnChargeController::finishSession(std::string_view /*transactionId*/)
{
    if (listener)
        listener->onChargeSuccess();
}

} // namespace velorn
