#include "game/platform/vn_charge_controller.h"

#include "engine/java/java.h"
#include "game/platform/java_classes.h"
#include "game/platform/vn_charge_delegate.h"

namespace velorn {
namespace {

using engine::java::call;
using java_class::kCharge;

VnChargeDelegate* listener = nullptr;

} // namespace

void VnChargeController::setDelegate(VnChargeDelegate* delegate)
{
    listener = delegate;
    treateStayingTransaction();
}

void VnChargeController::treateStayingTransaction()
{
    call({kCharge, "consumePurchace", "()V"});
}

void VnChargeController::finishTransactionWithId(std::string_view transactionId)
{
    call({kCharge, "finishTransactionJNI", "(Ljava/lang/String;)V"}, transactionId);
    finishSession(transactionId);
}

void VnChargeController::finishSession(std::string_view /*transactionId*/)
{
    if (listener)
        listener->onChargeSuccess();
}

} // namespace velorn
