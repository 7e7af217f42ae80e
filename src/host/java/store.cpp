#include "host/java/store.h"

#include "common/settings.h"
#include "common/store.h"
#include "engine/base/diagnostics.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "game/framework/vn_scene_controller.h"
#include "game/framework/vn_scene_manager.h"
#include "game/platform/java_classes.h"
#include "game/platform/vn_charge_controller.h"
#include "game/platform/vn_charge_manager.h"
#include "game/tools/messages.h"
#include "game/tools/vn_string_tool.h"
#include "game/ui/widgets.h"
#include "host/java/java_classes.h"

namespace host {
namespace {

using namespace velorn;

/// The game remembers one purchase at a time, and finishes that one on any verification. And on the title the session
/// may be void: the verification would fail, lead back to the logo and be delivered again, ahead of every login.
bool isGameReady()
{
    const VnSceneManager& scenes = VnSceneManager::getInstance();
    const VnSceneController* controller = scenes.currentController();
    return controller && !scenes.isNowTitleController() && controller->stackedRequestCount() == 0 &&
           !scenes.isStillConnecting() && !engine::Director::instance().isChangingScene();
}

} // namespace

Store::Store(JavaClasses& classes, const HostOptions& options) : file_(options.dataDirectory + "/purchases")
{
    using java_class::kCharge;

    unfinished_ = VnStringTool::split(engine::readBytes(file_).value_or(""), '\n');
    std::erase_if(unfinished_, [](const std::string& line) { return !common::Receipt::parse(line); });

    classes.define(kCharge, "purchaseForItemId", [this](const std::string& productId) { offer(productId); });
    classes.define(kCharge, "finishTransactionJNI", [this](const std::string& purchaseData) { finish(purchaseData); });
    classes.define(kCharge, "consumePurchace", [this] { due_.assign(unfinished_.begin(), unfinished_.end()); });

    for (const common::StoreProduct& product : common::kStoreProducts)
        VnChargeManager::getInstance().changePrice(product.id, product.price);
}

void Store::update(float seconds)
{
    sheet_.update(seconds);
    if (!due_.empty() && isGameReady())
        deliverNext();
}

bool Store::handle(const InputEvent& event)
{
    if (!sheet_.isOpen())
        return false;
    if (event.kind == InputEvent::Kind::Back)
        cancel();
    else
        sheet_.handle(event);
    return true;
}

void Store::offer(const std::string& productId)
{
    VnChargeManager& products = VnChargeManager::getInstance();
    const std::optional<int> row = products.findRow(productId);
    if (!row || !sheet_.open("host/store.qvs")) {
        cancel();
        return;
    }
    const VnChargeProductInfo& product = *products.product(*row);
    Widget* root = sheet_.root();
    if (!product.title.empty())
        setText(root, "productLabel", product.title);
    setText(root, "priceLabel", message("HOST_STORE_PRICE", VnStringTool::makeDigitString(product.price)));
    sheet_.onButton("buyButton", [this, productId] { buy(productId); });
    sheet_.onButton("cancelButton", [this] { cancel(); });
}

void Store::buy(const std::string& productId)
{
    const std::string purchaseData = common::Receipt::issue(productId).text();
    const bool signs =
        common::isReceiptGenuine(purchaseData, common::signReceipt(purchaseData), common::settings::kStorePublicKey);
    unfinished_.push_back(purchaseData);
    if (!signs || !save()) {
        unfinished_.pop_back();
        hideWidget(sheet_.root(), "noticeLabel");
        showWidget(sheet_.root(), "failureLabel");
        return;
    }
    due_.push_back(purchaseData);
    sheet_.close();
}

void Store::cancel()
{
    sheet_.close();
    VnChargeController::onCancel();
}

void Store::finish(const std::string& purchaseData)
{
    std::erase(due_, purchaseData);
    // Should this fail, the next run delivers the purchase again, and the server knows not to credit it twice.
    if (std::erase(unfinished_, purchaseData) > 0)
        save();
}

void Store::deliverNext()
{
    const std::string purchaseData = std::move(due_.front());
    due_.pop_front();
    if (const std::optional<common::Receipt> receipt = common::Receipt::parse(purchaseData))
        VnChargeController::onSuccess(receipt->productId, purchaseData, common::signReceipt(purchaseData));
}

bool Store::save() const
{
    std::string lines;
    for (const std::string& purchaseData : unfinished_)
        lines += purchaseData + '\n';
    const bool saved = engine::writeBytesAtomically(file_, lines);
    if (!saved)
        engine::log("cannot write " + file_);
    return saved;
}

} // namespace host
