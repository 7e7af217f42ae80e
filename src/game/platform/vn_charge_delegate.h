#pragma once

namespace velorn {

/// Listens to the store purchase flow.
class VnChargeDelegate {
public:
    virtual ~VnChargeDelegate() = default;

    virtual void onChargeStart() = 0;
    virtual void onChargeRecieveReponse() = 0;
    virtual void onChargeSuccess() = 0;
    virtual void onChargeCancel() = 0;
};

} // namespace velorn
